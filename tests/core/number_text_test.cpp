/*
 * Checks how scores write and read numbers. numberText writes a double as a short plain decimal
 * with no exponent and at most 15 significant digits after a point. startTimeText puts a space or
 * a minus first and drops the zero before the point. readNumber reads the number at the start of a
 * text as strtod does and keeps working under a comma-decimal locale. numberTextOf must agree with
 * writing a read value anew. Fixed cases pin down examples, seeded random runs check the rules
 * over many values, and roundHalfEven and fitsInt16 round halves to even.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>

#include "model/number_text.h"

namespace quaverly {
namespace {

TEST(NumberText, WritesShortestPlainDecimal) {
  const struct {
    double value;
    const char* text;
  } cases[] = {
      {4, "4"},           {1, "1"},        {0.5, "0.5"},        {0.125, "0.125"},       {440, "440"},
      {116.54094, "116.54094"}, {-2.5, "-2.5"}, {0, "0"},       {-0.0, "0"},            {0.1 + 0.2, "0.3"},
      {1e20, "100000000000000000000"},     {1.5e-7, "0.00000015"}, {123456789012345678.0, "123456789012346000"},
      {16744.03618, "16744.03618"},        {1.0 / 3, "0.333333333333333"},
  };
  // 0.1 + 0.2 is written as 0.3 because only 15 significant digits are kept. Likewise,
  // 123456789012345678 is rounded at its fifteenth digit and padded with zeros.
  for (const auto& c : cases) EXPECT_EQ(numberText(c.value), c.text) << c.value;
}

TEST(NumberText, KeepsFifteenSignificantDigitsOfAnyValue) {
  // Whatever shortcut the writer takes, the text must read back as the value
  // rounded to 15 significant digits, and carry no more digits than that.
  std::mt19937_64 rng(7);
  std::uniform_real_distribution<double> mantissa(1.0, 10.0);
  std::uniform_int_distribution<int> exponent(-20, 20);
  for (int i = 0; i < 20000; ++i) {
    double v = mantissa(rng) * std::pow(10.0, exponent(rng));
    // Every third value is cut to three decimals, every fifth to a multiple of 1/1024 and every
    // seventh is negated; a single value can take several of these.
    if (i % 3 == 0) v = std::round(v * 1000) / 1000;  // short decimals, as lengths and frequencies are
    if (i % 5 == 0) v = std::floor(v * 64) / 1024;  // sums of note lengths
    if (i % 7 == 0) v = -v;
    char buf[64];
    // %.14e gives one digit before the point and fourteen after it, which makes 15 significant
    // digits; strtod then turns that text into the expected value.
    std::snprintf(buf, sizeof buf, "%.14e", v);
    const double rounded = std::strtod(buf, nullptr);
    const std::string text = numberText(v);
    ASSERT_EQ(readNumber(text), rounded) << text << " for " << buf;
    ASSERT_EQ(text.find_first_of("eE"), std::string::npos) << text;
    if (text == "0") continue;
    std::size_t digits = 0;
    // Counts digits from the first nonzero one: for -0.00015 the count starts at the 1 and comes
    // to 2.
    for (char c : text.substr(text.find_first_not_of("-0.")))
      if (c >= '0' && c <= '9') ++digits;
    ASSERT_NE(text.back(), '.') << text;
    // Trailing zeros are allowed only in an integer, as in 123456789012346000. A text with a point
    // must carry at most 15 digits and end in a nonzero digit.
    if (text.find('.') != std::string::npos) {
      ASSERT_LE(digits, 15u) << text;
      ASSERT_NE(text.back(), '0') << text;
    }
  }
}

TEST(NumberText, TextOfAValueReadIsAlwaysItsNumberText) {
  // Keeping a text that is already in number form must never differ from
  // writing its value anew.
  const char* texts[] = {"440", "0.5", ".5", "1.50", "-0", "-0.5", "0", "00", "007", "1e3", "440.", "-1",
                         "123456789012345", "1234567890123456", "0.000000000000001", "0.1234567890123456",
                         "100000000000000000000", "116.54094", "+5", "-", "0.0"};
  for (const char* t : texts) EXPECT_EQ(numberTextOf(t, readNumber(t)), numberText(readNumber(t))) << t;

  std::mt19937 rng(11);
  std::uniform_int_distribution<int> digit(0, 9), length(1, 18), point(0, 19), sign(0, 3);
  for (int i = 0; i < 50000; ++i) {
    std::string t = sign(rng) == 0 ? "-" : "";
    const int n = length(rng), p = point(rng);
    for (int k = 0; k < n; ++k) {
      // The k > 0 condition keeps the point from standing first, and a p at or past n leaves the
      // text with no point at all.
      if (k == p && k > 0) t += '.';
      t += static_cast<char>('0' + digit(rng));
    }
    ASSERT_EQ(numberTextOf(t, readNumber(t)), numberText(readNumber(t))) << t;
  }
}

TEST(NumberText, StartTimeFormHasSignSpaceAndNoLeadingZero) {
  const struct {
    double value;
    const char* text;
  } cases[] = {{0, " 0"}, {0.5, " .5"}, {0.125, " .125"}, {1023.875, " 1023.875"}, {1.0 / 1024, " .0009765625"},
               {123456789.125, " 123456789.125"}, {0.25, " .25"}, {1.5, " 1.5"}, {4, " 4"}, {-2, "-2"}, {-0.5, "-.5"},
               {1e15, " 1000000000000000"}, {1e-16, " .0000000000000001"}};
  for (const auto& c : cases) EXPECT_EQ(startTimeText(c.value), c.text) << c.value;
}

TEST(NumberText, ReadsTheNumberAtTheStartOfAText) {
  const struct {
    const char* text;
    double value;
  } cases[] = {{"250", 250},  {"  -5", -5},  {"12abc", 12}, {"word", 0},   {"", 0},      {".5", 0.5},
               {"+7", 7},     {"1e3", 1000}, {"2E-1", 0.2}, {"1e", 1},     {"440.", 440}, {"-", 0},
               {"\t3 4", 3},  {"70.6", 70.6}, {"1e999", DBL_MAX}, {"-1e999", -DBL_MAX}, {"1e-999", 0}};
  // "1e" stops before the bare e and reads as 1. Overflow saturates at DBL_MAX, and underflow
  // gives 0.
  for (const auto& c : cases) EXPECT_EQ(readNumber(c.text), c.value) << c.text;
}

TEST(NumberText, ReadsDecimalsExactlyAsTheStandardLibraryDoes) {
  // Short decimals take a quicker road than long ones or exponents; both must
  // give the double nearest to the text.
  std::mt19937 rng(5);
  std::uniform_int_distribution<int> digit(0, 9), length(1, 24), point(0, 25), exponent(-30, 30), form(0, 3);
  for (int i = 0; i < 100000; ++i) {
    std::string t = form(rng) == 0 ? "-" : "";
    const int n = length(rng), p = point(rng);
    for (int k = 0; k < n; ++k) {
      // Here p = 0 does give a leading point, unlike the test above.
      if (k == p) t += '.';
      t += static_cast<char>('0' + digit(rng));
    }
    // A second draw from form, separate from the sign draw, adds an exponent one time in four.
    if (form(rng) == 1) t += "e" + std::to_string(exponent(rng));
    ASSERT_EQ(readNumber(t), std::strtod(t.c_str(), nullptr)) << t;
  }
}

TEST(NumberText, ReportsHowMuchOfTheTextIsTheNumber) {
  // Two spaces plus "1.5" come to 5 characters. In "1e+" the exponent has no digits, so only the 1
  // counts.
  EXPECT_EQ(readNumberPrefix("  1.5x").used, 5u);
  EXPECT_EQ(readNumberPrefix("1e+").used, 1u);
  EXPECT_EQ(readNumberPrefix("abc").used, 0u);
}

TEST(NumberText, IgnoresTheLocaleOfTheDesktop) {
  // A desktop in a comma-decimal language must not change files or cells.
  const char* old = std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
  // setlocale returns null when the locale is not installed, and the test is skipped.
  if (!old) GTEST_SKIP() << "no German locale on this machine";
  EXPECT_EQ(numberText(0.5), "0.5");
  EXPECT_EQ(numberText(116.54094), "116.54094");
  EXPECT_EQ(numberText(0.1 + 0.2), "0.3");
  EXPECT_EQ(startTimeText(1.5), " 1.5");
  EXPECT_EQ(readNumber("0.5"), 0.5);
  EXPECT_EQ(readNumber("0.30000000000000004"), 0.1 + 0.2);
  EXPECT_EQ(readNumber("1,5"), 1);  // a comma is no decimal point in a score
  // Puts LC_NUMERIC back to the "C" locale that the other tests assume.
  std::setlocale(LC_NUMERIC, "C");
}

TEST(NumberText, RoundsHalvesToEven) {
  EXPECT_EQ(roundHalfEven(70.5), 70);
  EXPECT_EQ(roundHalfEven(71.5), 72);
  EXPECT_EQ(roundHalfEven(70.6), 71);
  EXPECT_EQ(roundHalfEven(-1.5), -2);
  // 32767.4 rounds to 32767, which fits. 32767.5 rounds to the even value 32768, which does not
  // fit, while -32768.5 rounds to -32768, which fits.
  EXPECT_TRUE(fitsInt16(32767.4));
  EXPECT_TRUE(fitsInt16(32767.5) == false);
  EXPECT_TRUE(fitsInt16(-32768.5));
}

}  // namespace
}  // namespace quaverly
