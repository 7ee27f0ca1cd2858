#include <gtest/gtest.h>

#include <cfloat>
#include <clocale>

#include "core/number_text.h"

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
  for (const auto& c : cases) EXPECT_EQ(numberText(c.value), c.text) << c.value;
}

TEST(NumberText, StartTimeFormHasSignSpaceAndNoLeadingZero) {
  const struct {
    double value;
    const char* text;
  } cases[] = {{0, " 0"}, {0.5, " .5"}, {0.25, " .25"}, {1.5, " 1.5"}, {4, " 4"}, {-2, "-2"}, {-0.5, "-.5"},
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
  for (const auto& c : cases) EXPECT_EQ(readNumber(c.text), c.value) << c.text;
}

TEST(NumberText, ReportsHowMuchOfTheTextIsTheNumber) {
  EXPECT_EQ(readNumberPrefix("  1.5x").used, 5u);
  EXPECT_EQ(readNumberPrefix("1e+").used, 1u);
  EXPECT_EQ(readNumberPrefix("abc").used, 0u);
}

TEST(NumberText, IgnoresTheLocaleOfTheDesktop) {
  // A desktop in a comma-decimal language must not change files or cells.
  const char* old = std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
  if (!old) GTEST_SKIP() << "no German locale on this machine";
  EXPECT_EQ(numberText(0.5), "0.5");
  EXPECT_EQ(readNumber("0.5"), 0.5);
  std::setlocale(LC_NUMERIC, "C");
}

TEST(NumberText, RoundsHalvesToEven) {
  EXPECT_EQ(roundHalfEven(70.5), 70);
  EXPECT_EQ(roundHalfEven(71.5), 72);
  EXPECT_EQ(roundHalfEven(70.6), 71);
  EXPECT_EQ(roundHalfEven(-1.5), -2);
  EXPECT_TRUE(fitsInt16(32767.4));
  EXPECT_TRUE(fitsInt16(32767.5) == false);
  EXPECT_TRUE(fitsInt16(-32768.5));
}

}  // namespace
}  // namespace quaverly
