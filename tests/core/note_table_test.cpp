/*
 * Checks the pitch and rest tables that fillNoteTable fills. Indices 1 to 88 name pitches from "A
 * -1" to "C 7", indices 89 to 94 name rests down to "1/32 R", and 95 and 98 are empty. Frequencies
 * start at 110 for index 1, double every 12 indices and are rounded to five decimals. A second
 * fill overwrites whatever the arrays held before.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "model/note_table.h"
#include "model/number_text.h"

namespace quaverly {
namespace {

class NoteTableTest : public ::testing::Test {
 protected:
  void SetUp() override { fillNoteTable(names, freqs); }
  NoteNames names;
  NoteFreqs freqs{};
};

TEST_F(NoteTableTest, NamesPitchesAndRests) {
  const struct {
    int index;
    const char* name;
  } cases[] = {{1, "A -1"}, {2, "A# -1"}, {3, "B -1"},  {4, "C 0"},  {16, "C 1"},   {24, "G# 1"}, {27, "B 1"},
               {52, "C 4"}, {87, "B 6"},  {88, "C 7"},  {89, "1 R"}, {91, "1/4 R"}, {94, "1/32 R"}, {95, ""},
               {98, ""}};
  for (const auto& c : cases) EXPECT_EQ(names[c.index], c.name) << c.index;
}

TEST_F(NoteTableTest, FrequenciesAreFiveDecimalEqualTemperament) {
  const struct {
    int index;
    const char* text;
  } cases[] = {{1, "110"},        {2, "116.54094"},  {4, "130.81278"},  {13, "220"},   {24, "415.3047"},
               {25, "440"},       {40, "1046.50226"}, {52, "2093.00452"}, {61, "3520"}, {85, "14080"},
               {88, "16744.03618"}};
  for (const auto& c : cases) EXPECT_EQ(numberText(freqs[c.index]), c.text) << c.index;
  EXPECT_EQ(freqs[25], 440.0);
  EXPECT_EQ(freqs[37], 880.0);
  EXPECT_EQ(freqs[88], 16744.03618);
  for (int k = 2; k <= 88; ++k) EXPECT_LT(freqs[k - 1], freqs[k]) << k;
  for (int k = 1; k <= 88; ++k)
    EXPECT_EQ(freqs[k], std::round(110 * std::pow(2.0, (k - 1) / 12.0) * 1e5) / 1e5) << k;
}

TEST_F(NoteTableTest, LoadingAgainGivesTheSameTable) {
  NoteNames again = names;
  NoteFreqs againFreqs = freqs;
  again[5] = "scribbled";
  againFreqs[5] = -1;
  fillNoteTable(again, againFreqs);
  EXPECT_EQ(again, names);
  EXPECT_EQ(againFreqs, freqs);
}

}  // namespace
}  // namespace quaverly
