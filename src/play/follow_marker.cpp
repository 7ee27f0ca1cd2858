/*
 * Draws the playing-column mark as a translucent orange overlay widget on a grid view's viewport,
 * letting mouse events through to the grid. FollowMarker remembers the view, the overlay and the
 * column. show reuses the overlay on the same view and replaces it on another view, while hide
 * deletes it and clears all three.
 */
#include "play/follow_marker.h"

#include <QPainter>

#include "model/track_grid.h"

namespace quaverly::play {

namespace {

class Tint : public QWidget {
 public:
  explicit Tint(QWidget* parent) : QWidget(parent) {
    setObjectName("soundingColumn");
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.fillRect(rect(), QColor(255, 170, 0, 70));
    painter.setPen(QColor(230, 120, 0));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
  }
};

}  // namespace

FollowMarker::~FollowMarker() { hide(); }

void FollowMarker::show(ui::GridView* view, int column) {
  if (view == nullptr || column <= 0) {
    hide();
    return;
  }
  if (view != view_) {
    hide();
    view_ = view;
    tint_ = new Tint(view->viewport());
  }
  if (column != column_) view->ensureColumnVisible(column);
  column_ = column;
  const QRect top = view->cellRect(0, column);
  const QRect bottom = view->cellRect(kRowOther, column);
  // The tint spans from the row-0 cell down to the kRowOther cell of the same column.
  tint_->setGeometry(top.united(bottom));
  tint_->raise();
  tint_->show();
}

void FollowMarker::hide() {
  delete tint_.data();
  tint_ = nullptr;
  view_ = nullptr;
  column_ = 0;
}

}  // namespace quaverly::play
