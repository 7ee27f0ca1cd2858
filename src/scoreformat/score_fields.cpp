/*
 * Cuts a score line into blank-separated fields and reads a field as a number. The positions that
 * chop and cToken use count from 1.
 */
#include "scoreformat/score_fields.h"

#include <cfloat>
#include <cmath>

#include "model/number_text.h"

namespace quaverly {

std::size_t token(std::string_view s) {
  std::size_t n = 0;
  while (n < s.size() && !isBlank(s[n])) ++n;
  return n;
}

std::string_view chop(std::string_view s, std::size_t n) {
  std::size_t i = n;
  while (i < s.size() && isBlank(s[i])) ++i;
  return i < s.size() ? s.substr(i) : std::string_view{};
}

std::size_t cToken(std::string_view s) {
  const std::size_t p = s.find(';');
  // For "a;b" the ';' sits at index 1, so this returns 2. With no ';' it returns the size plus
  // one.
  return (p == std::string_view::npos ? s.size() : p) + 1;
}

std::string_view trimBlanks(std::string_view s) {
  std::size_t first = 0, last = s.size();
  while (first < last && isBlank(s[first])) ++first;
  while (last > first && isBlank(s[last - 1])) --last;
  return s.substr(first, last - first);
}

std::optional<double> fieldNumber(std::string_view field) {
  if (field.empty() || isBlank(field.front())) return std::nullopt;
  const NumberPrefix number = readNumberPrefix(field);
  // A prefix that stops short, as in "1x", leaves the field without a number.
  if (number.used == 0 || number.used != field.size()) return std::nullopt;
  // Reading saturates at the largest double: that is how an overflow shows.
  if (!std::isfinite(number.value) || std::fabs(number.value) == DBL_MAX) return std::nullopt;
  return number.value;
}

}  // namespace quaverly
