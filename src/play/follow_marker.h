#pragma once
// The mark on the column that sounds while the score plays: a tint over the
// column's cells, on top of the track's grid view, drawn apart from the
// grid's own cells so the score and its selection stay as they are.
#include <QPointer>
#include <QWidget>

#include "ui/grid_view.h"

namespace quaverly::play {

class FollowMarker {
 public:
  ~FollowMarker();
  // Marks the column of the view and, when the column is not the one marked
  // before, scrolls it into sight. Column 0 (nothing sounding) hides the mark.
  void show(ui::GridView* view, int column);
  void hide();

  // The mark's widget while it is shown on a view; null otherwise.
  QWidget* widget() const { return tint_; }
  int column() const { return column_; }

 private:
  QPointer<ui::GridView> view_;
  QPointer<QWidget> tint_;
  int column_ = 0;
};

}  // namespace quaverly::play
