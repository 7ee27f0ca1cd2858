#pragma once
// Short texts that must be read whole (a note's name in a narrow column or in
// the Selected Note label) are never cut: where the text is wider than its
// place in the given font, it is set in the font's condensed face, and then in
// smaller sizes of that face down to a size that stays legible.
#include <QFont>
#include <QString>

namespace quaverly::ui {

// Below this many points, or this share of the given size, text stops being
// easy to read; fitting goes no smaller.
inline constexpr qreal kLegiblePoints = 6.0;
inline constexpr qreal kLegibleShare = 0.6;

struct FittedFont {
  QFont font;
  bool fits = true;  // false: even the smallest legible size is too wide
};

// The font in which text fits width pixels on one line: font itself when it
// does, else as described above. Where nothing fits, the smallest legible one.
FittedFont fitTextToWidth(const QFont& font, const QString& text, qreal width);

// The smallest point size fitting goes down to from this font.
qreal smallestLegiblePoints(const QFont& font);

}  // namespace quaverly::ui
