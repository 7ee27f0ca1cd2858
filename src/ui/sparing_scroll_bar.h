#pragma once
// A scroll bar that repaints only when what it shows changes. A track of
// 100,000 columns is millions of pixels wide: a column put in or taken out
// changes the range by a few pixels, which moves neither the slider nor
// anything else on the bar, yet a plain scroll bar would paint itself again
// after every note. Range and value often change in steps (the range grows,
// then the value follows to the new end), so the bar looks at itself once
// the steps are over, before the window paints.
#include <QRect>
#include <QScrollBar>

namespace quaverly::ui {

class SparingScrollBar : public QScrollBar {
 public:
  SparingScrollBar(Qt::Orientation orientation, QWidget* parent = nullptr) : QScrollBar(orientation, parent) {}

 protected:
  void sliderChange(SliderChange change) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  // What the bar shows of its range and value.
  struct Look {
    QRect slider;
    bool atStart = false, atEnd = false, enabled = false;
    bool operator==(const Look&) const = default;
  };
  Look look() const;
  void repaintIfChanged();

  Look painted_;
  bool everPainted_ = false;
  bool checkPending_ = false;
};

}  // namespace quaverly::ui
