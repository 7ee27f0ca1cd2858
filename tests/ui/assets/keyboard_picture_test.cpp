// The keyboard picture lines up with the key map: every key is drawn where a
// click finds it, in twips of the area it is shown in.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "image_probe.h"
#include "model/key_map.h"

namespace quaverly::assets {
namespace {

// The middle of a range, its open ends closed at the area's edges.
double middle(const KeyRange& range, double areaWidth) {
  const double low = std::isinf(range.low) ? 0 : range.low;
  const double high = std::isinf(range.high) ? areaWidth : std::min(range.high, areaWidth);
  return (low + high) / 2;
}

double width(const KeyRange& range, double areaWidth) {
  return (std::isinf(range.high) ? areaWidth : range.high) - (std::isinf(range.low) ? 0 : range.low);
}

// Every key that lies in the area is drawn over its own range, in twips of an
// area of that width.
void expectKeysWhereTheKeyMapPutsThem(const QImage& image, double areaWidth) {
  std::set<int> whiteKeys;
  for (const KeyRange& range : keyRanges(KeyZone::Lower)) whiteKeys.insert(range.key);
  ASSERT_EQ(whiteKeys.size(), 52u);
  const QSize size = image.size();
  auto at = [&](double xTwips, double yTwips) {
    return QPoint(int(xTwips / areaWidth * size.width()), int(yTwips / kKeyboardHeight * size.height()));
  };
  int blackKeys = 0;
  for (const KeyRange& range : keyRanges(KeyZone::Upper)) {
    if (range.low >= areaWidth - 60) continue;  // not in the area, or too little of it to hit
    const QPoint point = at(middle(range, areaWidth), 500);
    if (whiteKeys.count(range.key)) {
      // The upper strip of a white key, where it is wide enough to hit.
      if (width(range, areaWidth) >= 60) {
        EXPECT_TRUE(probe::isLight(image, point.x(), point.y())) << "key " << range.key;
      }
    } else {
      ++blackKeys;
      EXPECT_TRUE(probe::isDark(image, point.x(), point.y())) << "key " << range.key;
    }
  }
  if (areaWidth > keyRanges(KeyZone::Upper).back().low) {
    EXPECT_EQ(blackKeys, 36);
  }
  for (const KeyRange& range : keyRanges(KeyZone::Lower)) {
    if (range.low >= areaWidth - 60) continue;
    const QPoint point = at(middle(range, areaWidth), 1300);
    EXPECT_TRUE(probe::isLight(image, point.x(), point.y())) << "key " << range.key;
  }
}

struct Area {
  QSize size;
  double widthTwips;
};
// The designed width at 1x, 2x and squeezed; the widths start-up gives with and
// without borders, a wide window after New and a narrow one after Open.
const Area kAreas[] = {{{777, 105}, 11655}, {{1554, 210}, 11655}, {{1000, 90}, 11655}, {{768, 105}, 11520},
                       {{776, 105}, 11640}, {{1952, 210}, 14640}, {{676, 105}, 10140}, {{1014, 158}, 10140}};

TEST(KeyboardPicture, EveryKeyIsDrawnWhereTheKeyMapPutsItInTheAreaShown) {
  for (const Area& area : kAreas) {
    SCOPED_TRACE(testing::Message() << area.size.width() << "x" << area.size.height() << " for " << area.widthTwips);
    const QImage image = renderKeyboard(area.size, area.widthTwips);
    ASSERT_EQ(image.size(), area.size);
    expectKeysWhereTheKeyMapPutsThem(image, area.widthTwips);
  }
}

TEST(KeyboardPicture, APictureMadeForTheDesignedWidthIsLaidOverAnyAreaWithItsKeysInPlace) {
  const QImage designed = renderKeyboard(QSize(1554, 210));
  for (const Area& area : kAreas) {
    SCOPED_TRACE(testing::Message() << area.size.width() << "x" << area.size.height() << " for " << area.widthTwips);
    const QImage image = fitKeyboardPicture(designed, area.size, area.widthTwips);
    ASSERT_EQ(image.size(), area.size);
    expectKeysWhereTheKeyMapPutsThem(image, area.widthTwips);
    if (area.widthTwips >= kDesignedKeyboardWidth) {
      // The rim stays a rim: the last key is light up to a few pixels from the right edge.
      const int y = area.size.height() * 85 / 100;
      EXPECT_TRUE(probe::isLight(image, area.size.width() - 4, y));
      EXPECT_FALSE(probe::isLight(image, area.size.width() - 1, y));
    }
  }
}

TEST(KeyboardPicture, WhiteKeysAreParted) {
  // Between two white keys there is a dark gap at the lower zone's bound.
  for (const Area& area : {Area{{777, 105}, 11655}, Area{{976, 105}, 14640}}) {
    const QImage image = renderKeyboard(area.size, area.widthTwips);
    const auto lower = keyRanges(KeyZone::Lower);
    const int y = int(1400.0 / kKeyboardHeight * area.size.height());
    for (std::size_t i = 0; i + 1 < lower.size(); ++i) {
      const int x = int(std::lround(lower[i].high / area.widthTwips * area.size.width()));
      EXPECT_TRUE(probe::isDark(image, x, y) || probe::isDark(image, x - 1, y)) << "after key " << lower[i].key;
    }
  }
}

}  // namespace
}  // namespace quaverly::assets
