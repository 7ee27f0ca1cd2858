/*
 * Reads one field of the sorter's output as a number, parsing C99 hexadecimal floats itself and
 * handing every other field to fieldNumber.
 */
#include "import/sorted_numbers.h"

#include <charconv>
#include <cmath>

#include "scoreformat/score_fields.h"

namespace quaverly {

namespace {

std::optional<double> hexadecimal(std::string_view digits, bool negative) {
  double value = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value, std::chars_format::hex);
  // The whole text must be read and the result finite: "1.8p+1" gives 3, while trailing text or an
  // infinite value gives nothing.
  if (error != std::errc{} || end != digits.data() + digits.size() || !std::isfinite(value)) return std::nullopt;
  return negative ? -value : value;
}

}  // namespace

std::optional<double> sortedNumber(std::string_view field) {
  std::string_view rest = field;
  bool negative = false;
  if (!rest.empty() && (rest.front() == '-' || rest.front() == '+')) {
    negative = rest.front() == '-';
    rest.remove_prefix(1);
  }
  if (rest.size() > 2 && rest[0] == '0' && (rest[1] == 'x' || rest[1] == 'X')) {
    // from_chars takes neither a sign nor the prefix.
    const std::string_view digits = rest.substr(2);
    // from_chars would take a '-' of its own, so a second sign such as "0x-1" is refused.
    if (digits.empty() || digits.front() == '-' || digits.front() == '+') return std::nullopt;
    return hexadecimal(digits, negative);
  }
  // The field goes over whole, its sign included.
  return fieldNumber(field);
}

}  // namespace quaverly
