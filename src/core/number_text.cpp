#include "core/number_text.h"

#include <clocale>
#include <locale.h>
#include <cfloat>
#include <charconv>
#include <system_error>
#include <cmath>
#include <cstdlib>
#include <string>

namespace quaverly {

namespace {

// Digits and decimal exponent of |value| rounded to 15 significant digits:
// value = 0.d1d2d3... * 10^(exponent+1), digits without trailing zeros.
struct Decimal {
  std::string digits;  // "" for zero
  int exponent = 0;    // power of ten of the first digit
};

Decimal toDecimal(double magnitude) {
  Decimal d;
  if (magnitude == 0) return d;
  // to_chars, unlike printf, ignores the locale that the UI toolkit sets.
  char buf[64];
  const auto res = std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::scientific, 14);
  std::string s(buf, res.ptr);
  const auto e = s.find('e');
  d.exponent = std::atoi(s.c_str() + e + 1);
  for (std::size_t i = 0; i < e; ++i)
    if (s[i] != '.') d.digits.push_back(s[i]);
  while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
  return d;
}

// Plain positional text of a decimal; leadingZero puts "0" before a point.
std::string plainText(const Decimal& d, bool leadingZero) {
  if (d.digits.empty()) return "0";
  std::string out;
  const int n = static_cast<int>(d.digits.size());
  if (d.exponent < 0) {
    if (leadingZero) out += '0';
    out += '.';
    out.append(static_cast<std::size_t>(-d.exponent - 1), '0');
    out += d.digits;
  } else if (d.exponent + 1 >= n) {
    out = d.digits;
    out.append(static_cast<std::size_t>(d.exponent + 1 - n), '0');
  } else {
    out = d.digits.substr(0, static_cast<std::size_t>(d.exponent + 1));
    out += '.';
    out += d.digits.substr(static_cast<std::size_t>(d.exponent + 1));
  }
  return out;
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::string numberText(double value) {
  if (!std::isfinite(value)) return "0";
  const Decimal d = toDecimal(std::fabs(value));
  if (d.digits.empty()) return "0";  // also -0
  std::string text(value < 0 ? "-" : "");
  text += plainText(d, true);
  return text;
}

std::string startTimeText(double value) {
  if (!std::isfinite(value)) value = 0;
  const Decimal d = toDecimal(std::fabs(value));
  const bool negative = value < 0 && !d.digits.empty();
  std::string text(1, negative ? '-' : ' ');
  text += plainText(d, false);
  return text;
}

NumberPrefix readNumberPrefix(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  const std::size_t mantissaStart = i;
  std::size_t digits = 0;
  while (i < text.size() && isDigit(text[i])) ++i, ++digits;
  if (i < text.size() && text[i] == '.') {
    ++i;
    while (i < text.size() && isDigit(text[i])) ++i, ++digits;
  }
  if (digits == 0) return {};
  std::size_t end = i;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    std::size_t j = i + 1;
    if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
    if (j < text.size() && isDigit(text[j])) {
      while (j < text.size() && isDigit(text[j])) ++j;
      end = j;
    }
  }
  // from_chars is locale-free; it rejects a leading '+', so the sign is ours.
  double value = 0;
  const char* first = text.data() + mantissaStart;
  const auto res = std::from_chars(first, text.data() + end, value);
  if (res.ec == std::errc::result_out_of_range) {
    // Too large saturates; too small is zero.
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t{});
    const std::string number(first, text.data() + end);
    value = strtod_l(number.c_str(), nullptr, cLocale);
    if (std::isinf(value)) value = DBL_MAX;
  }
  return {negative ? -value : value, end};
}

double readNumber(std::string_view text) { return readNumberPrefix(text).value; }

double roundHalfEven(double value) {
  // nearbyint follows the current rounding mode, which is round-to-nearest-even.
  return std::nearbyint(value);
}

bool fitsInt16(double value) {
  const double r = roundHalfEven(value);
  return r >= -32768.0 && r <= 32767.0;
}

}  // namespace quaverly
