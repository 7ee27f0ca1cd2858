/*
 * Keeps a widget in step with its control model: followControl copies the model's scaled place,
 * enabled state, font and visibility onto the widget now and again on each change signal, using
 * fontFor and horizontalAlignment to convert the model's values.
 */
#include "ui/control_binding.h"

#include <QApplication>

#include "ui/signal_link.h"

namespace quaverly::ui {

QFont fontFor(const FontChoice& choice) {
  QFont font = QApplication::font();
  font.setPointSizeF(choice.points);
  font.setBold(choice.bold);
  return font;
}

Qt::Alignment horizontalAlignment(Alignment a) {
  switch (a) {
    case Alignment::Left: return Qt::AlignLeft;
    case Alignment::Right: return Qt::AlignRight;
    case Alignment::Center: return Qt::AlignHCenter;
  }
  // Reached only by a value outside the three listed cases; such a value shows as left-aligned.
  return Qt::AlignLeft;
}

void followControl(QWidget* widget, Control& model, TwipScale scale) {
  auto apply = [widget, &model, scale] {
    widget->setGeometry(scale.rect(model));
    widget->setEnabled(model.Enabled());
    widget->setFont(fontFor(model.font()));
    widget->setVisible(model.Visible());
  };
  apply();
  link(widget, model.changed, apply);
}

}  // namespace quaverly::ui
