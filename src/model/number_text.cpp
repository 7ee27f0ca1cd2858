#include "model/number_text.h"

#include <clocale>
#include <cstdint>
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
// value = d1.d2d3... * 10^exponent, digits without trailing zeros.
struct Decimal {
  char digits[18] = {};
  int count = 0;     // 0 for zero
  int exponent = 0;  // power of ten of the first digit
};

// Reads "d.ddde+x" as to_chars writes it in scientific form.
void readScientific(const char* first, const char* last, Decimal& d) {
  d.count = 0;
  const char* p = first;
  for (; p != last && *p != 'e'; ++p)
    if (*p != '.') d.digits[d.count++] = *p;
  int exponent = 0;
  bool negative = false;
  if (p != last) ++p;  // 'e'
  if (p != last && (*p == '-' || *p == '+')) negative = *p++ == '-';
  for (; p != last; ++p) exponent = exponent * 10 + (*p - '0');
  d.exponent = negative ? -exponent : exponent;
  while (d.count > 0 && d.digits[d.count - 1] == '0') --d.count;
}

// Lengths and start times are mostly sums of 4, 2, 1, 0.5 ... 0.125 beats:
// multiples of 1/1024 have an exact decimal expansion of at most ten
// fraction digits, which whole-number arithmetic writes without rounding.
bool dyadicDecimal(double magnitude, Decimal& d) {
  const double scaled = magnitude * 1024.0;  // exact: a power of two
  if (!(scaled < 9007199254740992.0) || scaled != std::floor(scaled)) return false;
  const auto m = static_cast<std::uint64_t>(scaled);
  char buf[32];
  int n = 0;
  char whole[24];
  int wholeDigits = 0;
  for (std::uint64_t w = m >> 10; w != 0 || wholeDigits == 0; w /= 10) whole[wholeDigits++] = static_cast<char>('0' + w % 10);
  while (wholeDigits > 0) buf[n++] = whole[--wholeDigits];
  const int point = n;
  std::uint64_t fraction = (m & 1023) * 9765625;  // in units of 1e-10
  for (int k = 9; k >= 0; --k, fraction /= 10) buf[n + k] = static_cast<char>('0' + fraction % 10);
  n += 10;
  int first = 0;
  while (first < n && buf[first] == '0') ++first;
  int last = n;
  while (last > first && buf[last - 1] == '0') --last;
  if (first == n || last - first > 15) return false;
  d.count = last - first;
  for (int k = 0; k < d.count; ++k) d.digits[k] = buf[first + k];
  d.exponent = point - 1 - first;
  return true;
}

Decimal toDecimal(double magnitude, bool* exact = nullptr) {
  Decimal d;
  if (exact) *exact = true;
  if (magnitude == 0) return d;
  if (dyadicDecimal(magnitude, d)) return d;
  if (exact) *exact = false;
  // to_chars, unlike printf, ignores the locale that the UI toolkit sets. The
  // shortest form that reads back is exact whenever it has at most 15 digits
  // (any such decimal survives the trip through a double); only longer ones
  // need the slower rounding to 15 digits.
  char buf[64];
  auto res = std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::scientific);
  readScientific(buf, res.ptr, d);
  if (d.count > 15) {
    res = std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::scientific, 14);
    readScientific(buf, res.ptr, d);
  }
  return d;
}

// Plain positional text of a decimal; leadingZero puts "0" before a point.
void appendPlainText(std::string& out, const Decimal& d, bool leadingZero) {
  if (d.count == 0) {
    out += '0';
    return;
  }
  const int n = d.count;
  if (d.exponent < 0) {
    if (leadingZero) out += '0';
    out += '.';
    out.append(static_cast<std::size_t>(-d.exponent - 1), '0');
    out.append(d.digits, static_cast<std::size_t>(n));
  } else if (d.exponent + 1 >= n) {
    out.append(d.digits, static_cast<std::size_t>(n));
    out.append(static_cast<std::size_t>(d.exponent + 1 - n), '0');
  } else {
    out.append(d.digits, static_cast<std::size_t>(d.exponent + 1));
    out += '.';
    out.append(d.digits + d.exponent + 1, static_cast<std::size_t>(n - d.exponent - 1));
  }
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::string numberText(double value) {
  if (!std::isfinite(value)) return "0";
  if (std::fabs(value) < 1e15 && value == std::trunc(value)) {
    // Whole numbers, the most common values of all, need no rounding.
    char buf[24];
    const auto res = std::to_chars(buf, buf + sizeof buf, static_cast<long long>(value));
    return std::string(buf, res.ptr);
  }
  const Decimal d = toDecimal(std::fabs(value));
  std::string text;
  if (value < 0 && d.count > 0) text += '-';  // -0 is "0"
  appendPlainText(text, d, true);
  return text;
}

std::string startTimeText(double value) {
  std::string text;
  appendStartTimeText(text, value);
  return text;
}

bool appendStartTimeText(std::string& out, double value) {
  const bool finite = std::isfinite(value);
  if (!finite) value = 0;
  bool exact = false;
  const Decimal d = toDecimal(std::fabs(value), &exact);
  out += value < 0 && d.count > 0 ? '-' : ' ';
  appendPlainText(out, d, false);
  return finite && exact;
}

// Such a text has an optional "-", no superfluous zeros, no exponent, and at
// most 15 significant digits (a decimal that short survives the trip through
// a double unchanged).
bool isNumberText(std::string_view t) {
  std::size_t i = 0;
  const bool negative = i < t.size() && t[i] == '-';
  if (negative) ++i;
  const std::size_t intStart = i;
  while (i < t.size() && isDigit(t[i])) ++i;
  const std::size_t intDigits = i - intStart;
  if (intDigits == 0 || (intDigits > 1 && t[intStart] == '0')) return false;
  std::size_t fracDigits = 0;
  if (i < t.size() && t[i] == '.') {
    ++i;
    const std::size_t fracStart = i;
    while (i < t.size() && isDigit(t[i])) ++i;
    fracDigits = i - fracStart;
    if (fracDigits == 0 || t[i - 1] == '0') return false;
  }
  if (i != t.size()) return false;
  // Significant digits: leading zeros (of "0.00x") do not count.
  std::size_t first = intStart;
  while (first < t.size() && (t[first] == '0' || t[first] == '.')) ++first;
  if (first == t.size()) return !negative;  // zero, written "0"
  std::size_t significant = 0;
  for (std::size_t k = first; k < t.size(); ++k)
    if (isDigit(t[k])) ++significant;
  return significant <= 15;
}

std::string numberTextOf(std::string_view text, double value) {
  return isNumberText(text) ? std::string(text) : numberText(value);
}

NumberPrefix readNumberPrefix(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  const std::size_t mantissaStart = i;
  std::size_t digits = 0, fractionDigits = 0;
  std::uint64_t mantissa = 0;  // exact while digits <= 19
  while (i < text.size() && isDigit(text[i])) mantissa = mantissa * 10 + (text[i++] - '0'), ++digits;
  if (i < text.size() && text[i] == '.') {
    ++i;
    while (i < text.size() && isDigit(text[i])) mantissa = mantissa * 10 + (text[i++] - '0'), ++digits, ++fractionDigits;
  }
  if (digits == 0) return {};
  std::size_t end = i;
  const bool exponentFollows = i < text.size() && (text[i] == 'e' || text[i] == 'E');
  if (!exponentFollows && digits <= 15) {
    // Most numbers are short decimals: a whole number below 2^53 divided by an
    // exact power of ten is correctly rounded by the one division.
    static constexpr double kPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                              1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    const double value = static_cast<double>(mantissa) / kPowersOfTen[fractionDigits];
    return {negative ? -value : value, end};
  }
  if (exponentFollows) {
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
