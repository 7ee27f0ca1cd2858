#pragma once
// Reading pictures back: whether pixels are ink or ground, and where the ink lies.
#include <QImage>
#include <QRect>
#include <algorithm>

#include "assets/pictures.h"

namespace quaverly::assets::probe {

inline QImage pictureImage(const Picture& picture, qreal ratio = 1.0) {
  return picturePixmap(picture, ratio).toImage();
}

inline bool isDark(const QImage& image, int x, int y) { return qGray(image.pixel(x, y)) < 110; }
inline bool isLight(const QImage& image, int x, int y) { return qGray(image.pixel(x, y)) > 200; }

// The longest run of dark pixels on a row between two columns (both included).
inline int longestDarkRun(const QImage& image, int y, int fromX = 0, int toX = -1) {
  if (toX < 0) toX = image.width() - 1;
  int longest = 0, run = 0;
  for (int x = std::max(0, fromX); x <= std::min(toX, image.width() - 1); ++x) {
    run = isDark(image, x, y) ? run + 1 : 0;
    longest = std::max(longest, run);
  }
  return longest;
}

inline bool anyDark(const QImage& image, const QRect& area) {
  const QRect clipped = area & image.rect();
  for (int y = clipped.top(); y <= clipped.bottom(); ++y)
    for (int x = clipped.left(); x <= clipped.right(); ++x)
      if (isDark(image, x, y)) return true;
  return false;
}

// The smallest rectangle holding every dark pixel; empty when there is none.
inline QRect inkBounds(const QImage& image) {
  QRect bounds;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (isDark(image, x, y)) bounds |= QRect(x, y, 1, 1);
  return bounds;
}

}  // namespace quaverly::assets::probe
