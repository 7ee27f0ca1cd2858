#include "ui/sparing_scroll_bar.h"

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
  if (unseen && everPainted_ && look() == painted_) return;
  QScrollBar::sliderChange(change);
}

void SparingScrollBar::paintEvent(QPaintEvent* event) {
  painted_ = look();
  everPainted_ = true;
  QScrollBar::paintEvent(event);
}

}  // namespace quaverly::ui
