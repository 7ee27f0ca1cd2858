// The keyboard picture, drawn from the key map itself: every white key spans
// its lower-zone range and every black key its upper-zone range, in twips of
// the area it is shown in, so a click always lands on the key that is drawn
// under the pointer.
#include <QLinearGradient>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <set>

#include "assets/pictures.h"
#include "model/key_map.h"

namespace quaverly::assets {
namespace {

// The open ends of the first and last ranges stop at the area's edges.
struct TwipsToPixels {
  double areaWidth, perTwipX, perTwipY;
  double x(double twips) const { return std::clamp(twips, 0.0, areaWidth) * perTwipX; }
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
  for (std::size_t i = 0; i + 1 < lower.size() && lower[i].high < scale.areaWidth; ++i)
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

QImage renderKeyboard(QSize size, double areaWidth) {
  QImage image(size, QImage::Format_RGB32);
  if (size.isEmpty() || !(areaWidth > 0)) return image;
  QPainter painter(&image);
  const TwipsToPixels scale{areaWidth, size.width() / areaWidth, size.height() / double(kKeyboardHeight)};
  paintWhiteKeys(painter, scale, size);
  paintBlackKeys(painter, scale);
  // The felt strip along the top and the keyboard's outline.
  painter.fillRect(QRectF(0, 0, size.width(), std::max(1.0, size.height() * 0.025)), QColor(120, 20, 20));
  painter.setPen(QPen(QColor(40, 40, 40), 1));
  painter.drawRect(QRect(0, 0, size.width() - 1, size.height() - 1));
  return image;
}

QImage fitKeyboardPicture(const QImage& designed, QSize size, double areaWidth) {
  QImage image(size, QImage::Format_RGB32);
  if (size.isEmpty() || designed.isNull() || !(areaWidth > 0)) return image;
  image.fill(Qt::white);
  const double sourcePerTwip = designed.width() / kDesignedKeyboardWidth;
  const double targetPerTwip = size.width() / areaWidth;
  QPainter painter(&image);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  auto copy = [&](double fromLeft, double fromRight, double toLeft, double toRight) {
    painter.drawImage(QRectF(toLeft * targetPerTwip, 0, (toRight - toLeft) * targetPerTwip, size.height()), designed,
                      QRectF(fromLeft * sourcePerTwip, 0, (fromRight - fromLeft) * sourcePerTwip, designed.height()));
  };
  // The last key is cut in three: its left third (with the parting from its
  // neighbour) and its right third (with the picture's rim) keep their scale,
  // the middle third takes up the difference in width.
  const double lastKeyLeft = keyRanges(KeyZone::Lower).back().low;
  const double third = (kDesignedKeyboardWidth - lastKeyLeft) / 3;
  const double keptLeft = lastKeyLeft + third;
  const double middleRight = areaWidth - third;
  if (middleRight <= keptLeft) {
    // Too narrow for the whole last key: the picture is cut where the area ends.
    copy(0, areaWidth, 0, areaWidth);
    return image;
  }
  copy(0, keptLeft, 0, keptLeft);
  copy(keptLeft, kDesignedKeyboardWidth - third, keptLeft, middleRight);
  copy(kDesignedKeyboardWidth - third, kDesignedKeyboardWidth, middleRight, areaWidth);
  return image;
}

}  // namespace quaverly::assets
