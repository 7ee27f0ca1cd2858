#pragma once
// Twips (1/1440 inch) to device-independent pixels: 15 twips per pixel on a
// 96-dpi screen, scaled by the screen's logical DPI.
#include <QRect>
#include <QSizeF>
#include <cmath>

#include "model/controls/control.h"

namespace quaverly::ui {

class TwipScale {
 public:
  explicit constexpr TwipScale(double logicalDpi = 96.0) : pxPerTwip_(logicalDpi / 1440.0) {}

  // The scale of the primary screen.
  static TwipScale forPrimaryScreen();

  double pxPerTwip() const { return pxPerTwip_; }
  int px(double twips) const { return static_cast<int>(std::lround(twips * pxPerTwip_)); }
  double twips(double px) const { return px / pxPerTwip_; }
  int twipsRounded(double px) const { return static_cast<int>(std::lround(px / pxPerTwip_)); }
  // A size drawn in pixels at 96 dpi, in pixels at this scale.
  QSizeF fromPx96(QSize size) const { return QSizeF(size) * (pxPerTwip_ * 15.0); }

  // The control's place in pixels, relative to its container.
  QRect rect(const Control& c) const {
    return {px(c.Left()), px(c.Top()), std::max(px(c.Width()), 0), std::max(px(c.Height()), 0)};
  }

 private:
  double pxPerTwip_;
};

}  // namespace quaverly::ui
