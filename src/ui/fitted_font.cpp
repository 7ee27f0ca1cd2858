#include "ui/fitted_font.h"

#include <QFontMetricsF>
#include <algorithm>

namespace quaverly::ui {

namespace {

bool fitsIn(const QFont& font, const QString& text, qreal width) {
  return QFontMetricsF(font).horizontalAdvance(text) <= width;
}

}  // namespace

qreal smallestLegiblePoints(const QFont& font) {
  return std::min(font.pointSizeF(), std::max(kLegiblePoints, kLegibleShare * font.pointSizeF()));
}

FittedFont fitTextToWidth(const QFont& font, const QString& text, qreal width) {
  if (fitsIn(font, text, width)) return {font, true};
  if (font.pointSizeF() <= 0) return {font, false};  // a font in pixels is not one the window sets
  QFont condensed = font;
  condensed.setStretch(QFont::SemiCondensed);
  const qreal smallest = smallestLegiblePoints(font);
  // Quarter points, as fine as sizes differ on screen.
  for (qreal points = font.pointSizeF(); points >= smallest; points -= 0.25) {
    condensed.setPointSizeF(points);
    if (fitsIn(condensed, text, width)) return {condensed, true};
  }
  condensed.setPointSizeF(smallest);
  return {condensed, false};
}

}  // namespace quaverly::ui
