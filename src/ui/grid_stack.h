#pragma once
// The views of the grid array: one view per loaded grid, made and destroyed
// with its grid, stacked so that the grid with the highest z-order is in
// front of the others.
#include <QObject>
#include <QPointer>
#include <map>

#include "model/controls/grid_array.h"
#include "ui/grid_view.h"

namespace quaverly::ui {

class GridStack : public QObject {
 public:
  GridStack(GridArray& grids, const QtPictures& pictures, TwipScale scale, QWidget* parent);

  // The view of grid n; null when it is not loaded.
  GridView* view(int n) const;

 private:
  void add(int n);
  void remove(int n);
  void restack();

  GridArray& grids_;
  const QtPictures& pictures_;
  TwipScale scale_;
  QWidget* parent_;
  std::map<int, QPointer<GridView>> views_;
  std::vector<int> order_;  // back to front, as last stacked
};

}  // namespace quaverly::ui
