// The keyboard picture, drawn from the key map itself: every white key spans
// its lower-zone range and every black key its upper-zone range, so a click
// always lands on the key that is drawn under the pointer.
#include <QLinearGradient>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <set>

#include "assets/pictures.h"
#include "entry/key_map.h"

namespace quaverly::assets {
namespace {

// The width of the keyboard area in the window's design, in twips; the open
// ends of the first and last ranges stop at its edges.
constexpr double kKeyboardWidth = 11655;

struct TwipsToPixels {
  double perTwipX, perTwipY;
  double x(double twips) const { return std::clamp(twips, 0.0, kKeyboardWidth) * perTwipX; }
  double y(double twips) const { return twips * perTwipY; }
};

void paintWhiteKeys(QPainter& painter, const TwipsToPixels& scale, QSize size) {
  QLinearGradient ivory(0, 0, 0, size.height());
  ivory.setColorAt(0, QColor(250, 250, 246));
  ivory.setColorAt(0.85, QColor(255, 255, 255));
  ivory.setColorAt(1, QColor(214, 214, 210));
  painter.fillRect(QRect(QPoint(0, 0), size), ivory);

  // A gap between two white keys at every shared bound of the lower zone.
  const double gap = std::max(1.0, std::round(scale.perTwipX * 15));
  const auto lower = keyRanges(KeyZone::Lower);
  for (std::size_t i = 0; i + 1 < lower.size(); ++i)
    painter.fillRect(QRectF(std::round(scale.x(lower[i].high) - gap / 2), 0, gap, size.height()),
                     QColor(90, 90, 90));
}

void paintBlackKeys(QPainter& painter, const TwipsToPixels& scale) {
  std::set<int> whiteKeys;
  for (const KeyRange& range : keyRanges(KeyZone::Lower)) whiteKeys.insert(range.key);

  const double bottom = scale.y(kLowerZoneTop);
  const double lip = std::max(1.0, bottom * 0.06);  // the lighter front edge of a black key
  for (const KeyRange& range : keyRanges(KeyZone::Upper)) {
    if (whiteKeys.count(range.key)) continue;
    const QRectF key(QPointF(scale.x(range.low), 0), QPointF(scale.x(range.high), bottom));
    QLinearGradient body(key.left(), 0, key.right(), 0);
    body.setColorAt(0, QColor(10, 10, 10));
    body.setColorAt(0.5, QColor(45, 45, 45));
    body.setColorAt(1, QColor(10, 10, 10));
    painter.fillRect(key, body);
    painter.fillRect(QRectF(key.left() + 1, key.bottom() - lip, key.width() - 2, lip - 1), QColor(80, 80, 80));
  }
}

}  // namespace

QImage renderKeyboard(QSize size) {
  QImage image(size, QImage::Format_RGB32);
  if (size.isEmpty()) return image;
  QPainter painter(&image);
  const TwipsToPixels scale{size.width() / kKeyboardWidth, size.height() / double(kKeyboardHeight)};
  paintWhiteKeys(painter, scale, size);
  paintBlackKeys(painter, scale);
  // The felt strip along the top and the keyboard's outline.
  painter.fillRect(QRectF(0, 0, size.width(), std::max(1.0, size.height() * 0.025)), QColor(120, 20, 20));
  painter.setPen(QPen(QColor(40, 40, 40), 1));
  painter.drawRect(QRect(0, 0, size.width() - 1, size.height() - 1));
  return image;
}

}  // namespace quaverly::assets
