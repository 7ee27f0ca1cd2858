// The keyboard picture lines up with the key map: every key is drawn where a
// click finds it.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "entry/key_map.h"
#include "image_probe.h"

namespace quaverly::assets {
namespace {

constexpr double kAreaWidth = 11655;  // twips

// The middle of a range, its open ends closed at the area's edges.
double middle(const KeyRange& range) {
  const double low = std::isinf(range.low) ? 0 : range.low;
  const double high = std::isinf(range.high) ? kAreaWidth : range.high;
  return (low + high) / 2;
}

double width(const KeyRange& range) {
  return (std::isinf(range.high) ? kAreaWidth : range.high) - (std::isinf(range.low) ? 0 : range.low);
}

TEST(KeyboardPicture, EveryKeyIsDrawnWhereTheKeyMapFindsIt) {
  std::set<int> whiteKeys;
  for (const KeyRange& range : keyRanges(KeyZone::Lower)) whiteKeys.insert(range.key);
  ASSERT_EQ(whiteKeys.size(), 52u);

  for (QSize size : {QSize(777, 105), QSize(1554, 210), QSize(1000, 90)}) {
    SCOPED_TRACE(testing::Message() << size.width() << "x" << size.height());
    const QImage image = renderKeyboard(size);
    ASSERT_EQ(image.size(), size);
    auto at = [&](double xTwips, double yTwips) {
      return QPoint(int(xTwips / kAreaWidth * size.width()), int(yTwips / kKeyboardHeight * size.height()));
    };
    int blackKeys = 0;
    for (const KeyRange& range : keyRanges(KeyZone::Upper)) {
      const QPoint point = at(middle(range), 500);
      if (whiteKeys.count(range.key)) {
        // The upper strip of a white key, where it is wide enough to hit.
        if (width(range) >= 60) {
          EXPECT_TRUE(probe::isLight(image, point.x(), point.y())) << "key " << range.key;
        }
      } else {
        ++blackKeys;
        EXPECT_TRUE(probe::isDark(image, point.x(), point.y())) << "key " << range.key;
        EXPECT_EQ(keyAt(float(middle(range)), 500), range.key);
      }
    }
    EXPECT_EQ(blackKeys, 36);
    for (const KeyRange& range : keyRanges(KeyZone::Lower)) {
      const QPoint point = at(middle(range), 1300);
      EXPECT_TRUE(probe::isLight(image, point.x(), point.y())) << "key " << range.key;
    }
  }
}

TEST(KeyboardPicture, WhiteKeysAreParted) {
  // Between two white keys there is a dark gap at the lower zone's bound.
  const QSize size(777, 105);
  const QImage image = renderKeyboard(size);
  const auto lower = keyRanges(KeyZone::Lower);
  const int y = int(1400.0 / kKeyboardHeight * size.height());
  for (std::size_t i = 0; i + 1 < lower.size(); ++i) {
    const int x = int(std::lround(lower[i].high / kAreaWidth * size.width()));
    EXPECT_TRUE(probe::isDark(image, x, y) || probe::isDark(image, x - 1, y)) << "after key " << lower[i].key;
  }
}

}  // namespace
}  // namespace quaverly::assets
