/*
 * Shows a model line as a small widget placed over the line's bounding box, and re-places it
 * whenever the model changes. paintEvent recomputes the end points and draws them relative to the
 * widget's own corner.
 */
#include "ui/line_view.h"

#include <QPainter>

#include "ui/signal_link.h"

namespace quaverly::ui {

namespace {
// The etched line is two pixels: a dark one and a light one beside it.
constexpr int kThickness = 2;
}  // namespace

LineView::LineView(Line& model, TwipScale scale, QWidget* parent) : QWidget(parent), model_(model), scale_(scale) {
  setObjectName(QString::fromStdString(model.name()));
  // Clicks fall through to the controls beneath the line.
  setAttribute(Qt::WA_TransparentForMouseEvents);
  place();
  link(this, model.changed, [this] { place(); });
}

void LineView::place() {
  const QPoint a(scale_.px(model_.X1()), scale_.px(model_.Y1()));
  const QPoint b(scale_.px(model_.X2()), scale_.px(model_.Y2()));
  // The box is widened by the thickness so the light copy, shifted by one pixel, stays inside it.
  // For example, (10,20) to (110,20) gives a widget 103 by 3 pixels.
  setGeometry(QRect(a, b).normalized().adjusted(0, 0, kThickness, kThickness));
  setVisible(model_.Visible());
  update();
}

void LineView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QPoint a(scale_.px(model_.X1()), scale_.px(model_.Y1()));
  const QPoint b(scale_.px(model_.X2()), scale_.px(model_.Y2()));
  // The end points are in the parent's coordinates; subtracting the corner makes them local to
  // this widget.
  const QPoint origin = geometry().topLeft();
  const QLine line(a - origin, b - origin);
  painter.setPen(palette().color(QPalette::Dark));
  painter.drawLine(line);
  painter.setPen(palette().color(QPalette::Light));
  painter.drawLine(line.translated(1, 1));
}

}  // namespace quaverly::ui
