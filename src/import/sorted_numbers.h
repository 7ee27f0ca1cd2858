#pragma once
// Numbers as Csound's sorter writes them: the times it computed as C99
// hexadecimal floats ("0x1.8p+1"), everything else as the score had it
// ("8.00", "1e3"), never in the desktop's number format.
#include <optional>
#include <string_view>

namespace quaverly {

// The value of a whole field, or nothing when the field is not a number
// (a string, an empty field, a value beyond the range of a double).
std::optional<double> sortedNumber(std::string_view field);

}  // namespace quaverly
