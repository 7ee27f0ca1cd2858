#pragma once
// The number texts used everywhere a number meets a text: grid cells, the
// amplitude box, score files.
#include <cstddef>
#include <string>
#include <string_view>

namespace quaverly {

// A number as it is written into a cell: at most 15 significant digits, "." as
// the point, a zero before the point below 1, "-" for negatives, no exponent,
// no trailing zeros ("440", "0.125", "116.54094"). Non-finite values give "0".
std::string numberText(double value);

// The number text of a value read from `text`: the text itself when it is
// already written that way (the common case in files, and cheap to see),
// else numberText(value).
std::string numberTextOf(std::string_view text, double value);

// True when numberText would write the text's own value exactly as the text
// stands; a text for which this holds reads as a finite number.
bool isNumberText(std::string_view text);

// The start-time form of the score file: a space for values >= 0 or "-",
// then the magnitude like numberText but without the zero before the point
// (" .5", " 1.5", " 0", "-2").
std::string startTimeText(double value);
// The same appended to `out`; true when the text is the value's exact
// decimal, which reads back as the value itself.
bool appendStartTimeText(std::string& out, double value);

// The number at the start of a text, as far as it goes.
struct NumberPrefix {
  double value = 0;      // 0 when no number starts the text
  std::size_t used = 0;  // characters taken, leading blanks included; 0 when none
};

// Reads leading blanks (space, tab), an optional sign, digits with an optional
// point and fraction, and an optional exponent. Magnitudes beyond the double
// range saturate at the largest finite double.
NumberPrefix readNumberPrefix(std::string_view text);

// The value of readNumberPrefix: a text that does not begin with a number is 0.
double readNumber(std::string_view text);

// Rounds to the nearest whole number, halves to the even neighbour.
double roundHalfEven(double value);

// True when the value rounded half-to-even fits a 16-bit signed integer.
bool fitsInt16(double value);

}  // namespace quaverly
