#include "ui/image_view.h"

#include <QMouseEvent>
#include <QPainter>

#include "ui/control_binding.h"
#include "ui/input_codes.h"
#include "ui/signal_link.h"

namespace quaverly::ui {

ImageView::ImageView(Image& model, const QtPictures& pictures, TwipScale scale, QWidget* parent)
    : QWidget(parent), model_(model), pictures_(pictures), scale_(scale) {
  setObjectName(QString::fromStdString(model.name()));
  // A picture never takes the focus, so clicking it does not commit a box being typed in.
  setFocusPolicy(Qt::NoFocus);
  setMouseTracking(true);
  followControl(this, model, scale);
  link(this, model.changed, [this] { update(); });
}

void ImageView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const Picture& picture = model_.picture();
  // The keyboard is drawn in twips of this area, as pointer positions are reported.
  if (picture.list == PictureList::Keyboard) {
    pictures_.drawKeyboard(painter, rect(), model_.Width());
    return;
  }
  QRectF target = rect();
  if (!model_.stretch()) target = QRectF(QPointF(0, 0), scale_.fromPx96(QtPictures::naturalSize(picture)));
  pictures_.draw(painter, picture, target);
}

void ImageView::forwardMove(const QMouseEvent* event, Qt::MouseButtons buttons) {
  if (width() <= 0 || height() <= 0) return;
  const QPointF p = event->position();
  const float x = static_cast<float>(p.x() * model_.Width() / width());
  const float y = static_cast<float>(p.y() * model_.Height() / height());
  model_.userMouseMove(buttonMask(buttons), shiftMask(event->modifiers()), x, y);
}

void ImageView::mouseMoveEvent(QMouseEvent* event) { forwardMove(event, event->buttons()); }

void ImageView::mousePressEvent(QMouseEvent* event) {
  // The click takes its place from the last move; report the press point so
  // that a click without a move before it lands where the pointer is.
  forwardMove(event, event->buttons());
  pressed_ = event->button() == Qt::LeftButton;
}

void ImageView::mouseReleaseEvent(QMouseEvent* event) {
  const bool click = pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
  pressed_ = false;
  if (click) model_.userClick();
}

}  // namespace quaverly::ui
