#pragma once
// Cutting a score line into fields. Blanks (space and tab) are the only
// separators; a ";" starts the line's comment. Positions and lengths are
// counts of bytes, so lines of any length are cut whole.
#include <cstddef>
#include <optional>
#include <string_view>

namespace quaverly {

inline bool isBlank(char c) { return c == ' ' || c == '\t'; }

// The length of the first field: the characters before the first blank;
// 0 when s is empty or begins with a blank.
std::size_t token(std::string_view s);

// What follows position n (counted from 1) once the blanks after it are
// skipped, to the end of s; empty when nothing but blanks follows.
// chop(s, token(s)) drops the first field, chop(s, 0) the leading blanks.
std::string_view chop(std::string_view s, std::size_t n);

// The position (counted from 1) of the first ";" in s, or one more than the
// length of s when it holds none.
std::size_t cToken(std::string_view s);

// The text without the blanks at its two ends.
std::string_view trimBlanks(std::string_view s);

// The value of a field that reads wholly as a finite number ("440", "440.",
// ".5", "-2", "1e3"); nothing for any other text, and for magnitudes beyond
// the range of a double.
std::optional<double> fieldNumber(std::string_view field);

}  // namespace quaverly
