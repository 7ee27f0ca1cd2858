/*
 * Defers the repaint after range, value or step changes to one queued check, which repaints only
 * when what the bar would show differs from what it last painted.
 */
#include "ui/sparing_scroll_bar.h"

#include <QMetaObject>
#include <QStyle>
#include <QStyleOptionSlider>

namespace quaverly::ui {

SparingScrollBar::Look SparingScrollBar::look() const {
  QStyleOptionSlider option;
  initStyleOption(&option);
  Look l;
  l.slider = style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, this);
  l.atStart = value() == minimum();
  l.atEnd = value() == maximum();
  l.enabled = minimum() < maximum();
  return l;
}

void SparingScrollBar::sliderChange(SliderChange change) {
  const bool unseen = change == SliderRangeChange || change == SliderValueChange || change == SliderStepsChange;
  // Other changes, a bar never yet painted, and a slider being dragged keep the usual immediate
  // handling.
  if (!unseen || !everPainted_ || isSliderDown()) {
    QScrollBar::sliderChange(change);
    return;
  }
  // Several changes before the check share one queued call.
  if (checkPending_) return;
  checkPending_ = true;
  // Queued ahead of the window's paint, which waits behind every other event.
  QMetaObject::invokeMethod(this, [this] { repaintIfChanged(); }, Qt::QueuedConnection);
}

void SparingScrollBar::repaintIfChanged() {
  checkPending_ = false;
  if (look() != painted_) update();
}

void SparingScrollBar::paintEvent(QPaintEvent* event) {
  // Recorded here so repaintIfChanged compares against what is actually on screen.
  painted_ = look();
  everPainted_ = true;
  QScrollBar::paintEvent(event);
}

}  // namespace quaverly::ui
