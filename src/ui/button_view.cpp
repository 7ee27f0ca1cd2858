/*
 * Shows a Button model as a push button: the caption follows the model's change signal, a click
 * goes to the model's userClick, and the focus policy follows takesFocus. With no picture the
 * style paints the button as usual; with one, the bevel is drawn without text and the picture is
 * drawn over it.
 */
#include "ui/button_view.h"

#include <QPainter>
#include <QStyleOptionButton>
#include <QStylePainter>

#include "ui/control_binding.h"
#include "ui/signal_link.h"

namespace quaverly::ui {

ButtonView::ButtonView(Button& model, const QtPictures& pictures, TwipScale scale, QWidget* parent)
    : QPushButton(parent), model_(model), pictures_(pictures), scale_(scale) {
  setObjectName(QString::fromStdString(model.name()));
  setFocusPolicy(model.takesFocus() ? Qt::StrongFocus : Qt::NoFocus);
  // With auto-default off, taking the focus does not make this the dialog's default button.
  setAutoDefault(false);
  followControl(this, model, scale);
  auto apply = [this] {
    setText(QString::fromStdString(model_.Caption()));
    update();
  };
  apply();
  link(this, model.changed, apply);
  connect(this, &QPushButton::clicked, this, [this] { model_.userClick(); });
}

void ButtonView::paintEvent(QPaintEvent* event) {
  const Picture& picture = model_.picture();
  if (picture.empty()) {
    QPushButton::paintEvent(event);
    return;
  }
  QStylePainter painter(this);
  QStyleOptionButton option;
  initStyleOption(&option);
  // The caption is cleared so that the style draws only the bevel under the picture.
  option.text.clear();
  painter.drawControl(QStyle::CE_PushButton, option);

  // The picture at its own size, centred and clipped to the inside of the
  // bevel; it moves with the pressed button.
  const QSizeF size = scale_.fromPx96(QtPictures::naturalSize(picture));
  QRectF target(QPointF(0, 0), size);
  target.moveCenter(QRectF(rect()).center());
  if (isDown()) target.translate(1, 1);
  painter.setClipRect(rect().adjusted(1, 1, -1, -1));
  pictures_.draw(painter, picture, target);
}

}  // namespace quaverly::ui
