/*
 * Checks `sortedNumber`, which reads one score field as a double. It accepts hexadecimal floats as
 * well as plain decimal numbers, and gives no value for quoted text, empty or half-written fields,
 * trailing text or exponents too large for a double.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "import/sorted_numbers.h"

namespace quaverly {
namespace {

struct NumberCase {
  std::string field;
  std::optional<double> value;
};

TEST(SortedNumbers, ReadsTheSortersHexadecimalTimesAndTheScoresOwnNumbers) {
  // The `0x1.5555555555555p-2` case is compared exactly, so the reading must keep every bit of the
  // mantissa.
  const NumberCase cases[] = {
      {"0x0p+0", 0.0},
      {"0x1p-1", 0.5},
      {"0x1.8p+1", 3.0},
      {"-0x1p-1", -0.5},
      {"0x1.5555555555555p-2", 0x1.5555555555555p-2},
      {"0X1P+3", 8.0},
      {"8.00", 8.0},
      {"440", 440.0},
      {".5", 0.5},
      {"-2", -2.0},
      {"1e3", 1000.0},
      {"\"sample.wav\"", std::nullopt},
      {"", std::nullopt},
      {"0x", std::nullopt},
      {"0x-1p+0", std::nullopt},
      {"0x1p+0abc", std::nullopt},
      {"0x1p+5000", std::nullopt},
  };
  for (const NumberCase& c : cases) EXPECT_EQ(sortedNumber(c.field), c.value) << c.field;
}

}  // namespace
}  // namespace quaverly
