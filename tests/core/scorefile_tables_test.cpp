/*
 * Checks the standalone helpers the score format relies on: splitting a statement into tokens,
 * reading a whole field as a number, choosing note values and rest sequences for a length,
 * rounding the last rest to the digits a file carries, mapping a frequency to a pitch, and
 * decoding raw file bytes into UTF-8. Each test walks a Case table under SCOPED_TRACE, so a
 * failing row names its input. No window or grid is involved; the pitch table comes from
 * fillNoteTable.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/note_table.h"
#include "model/number_text.h"
#include "scoreformat/score_fields.h"
#include "scoreformat/score_tables.h"
#include "scoreformat/text_decoding.h"

namespace quaverly {
namespace {

// token gives the index where the leading run of non-blank characters ends, so text that starts
// with a blank gives 0. A semicolon does not end that run, so "a;b c" gives 3.
TEST(ScoreFields, TokenChopAndCToken) {
  struct Case {
    std::string s;
    std::size_t token;
    std::string chopAfterToken, chopFromStart;
    std::size_t cToken;
  };
  const Case cases[] = {
      {"", 0, "", "", 1},
      {"i1 0 1", 2, "0 1", "i1 0 1", 7},
      {"i1\t \t0  1", 2, "0  1", "i1\t \t0  1", 10},
      {"   abc def", 0, "abc def", "abc def", 11},
      {"abc   ", 3, "", "abc   ", 7},
      {"a;b c", 3, "c", "a;b c", 2},
      {";x", 2, "", ";x", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.s);
    EXPECT_EQ(token(c.s), c.token);
    // chop drops the blanks on both sides of what follows the index but keeps the inner ones, so
    // "i1\t \t0  1" chopped at 2 gives "0  1".
    EXPECT_EQ(chop(c.s, token(c.s)), c.chopAfterToken);
    EXPECT_EQ(chop(c.s, 0), c.chopFromStart);
    // cToken is the one-based position of the first semicolon, or the length plus one when there
    // is none. For example, "a;b c" gives 2, ";x" gives 1, "i1 0 1" gives 7 and the empty text
    // gives 1.
    EXPECT_EQ(cToken(c.s), c.cToken);
  }
  EXPECT_EQ(chop("abc", 10), "");  // beyond the end
}

// fieldNumber accepts a field only when its whole text is one finite decimal number. Leading
// blanks, trailing letters, hex, nan, inf and an overflow such as 1e400 give no value, while an
// underflow such as 1e-400 reads as 0.
TEST(ScoreFields, FieldNumbersReadWhole) {
  struct Case {
    std::string field;
    bool number;
    double value;
  };
  const Case cases[] = {
      {"440", true, 440},  {"440.", true, 440}, {".5", true, 0.5},     {"-2", true, -2},    {"+3", true, 3},
      {"1e3", true, 1000}, {"1.50", true, 1.5}, {"", false, 0},        {".", false, 0},     {"440abc", false, 0},
      {"p4", false, 0},    {" 4", false, 0},    {"1e400", false, 0},   {"nan", false, 0},   {"inf", false, 0},
      {"1e-400", true, 0}, {"-", false, 0},     {"0x10", false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.field);
    const std::optional<double> v = fieldNumber(c.field);
    EXPECT_EQ(v.has_value(), c.number);
    // The value is compared only when both sides hold a number, so a wrong has_value is reported
    // once.
    if (v && c.number) {
      EXPECT_EQ(*v, c.value);
    }
  }
}

TEST(ScoreTables, NoteTypeFromLength) {
  struct Case {
    double length;
    int type, width;
    double noteLength;
  };
  const Case cases[] = {{0.125, 6, 412, 0.125}, {0.05, 6, 412, 0.125}, {0.2, 5, 412, 0.25}, {0.5, 4, 412, 0.5},
                        {1, 3, 412, 1},         {1.5, 2, 547, 2},      {2, 2, 547, 2},      {3, 1, 727, 4},
                        {100, 1, 727, 4}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.length);
    const NoteValue& v = noteValueForLength(c.length);
    EXPECT_EQ(v.noteType, c.type);
    EXPECT_EQ(v.columnWidth, c.width);
    EXPECT_EQ(v.beats, c.noteLength);
  }
}

// Records each rest GapRests visits as its rest index and length. It also checks that count(),
// which returns a double, equals the number of rests forEach visited.
std::vector<std::pair<int, double>> restsOf(double gap) {
  std::vector<std::pair<int, double>> out;
  GapRests(gap).forEach([&](const RestColumn& r) { out.emplace_back(r.value->restIndex, r.length); });
  EXPECT_EQ(static_cast<double>(out.size()), GapRests(gap).count());
  return out;
}

// Rests are taken largest first, from 4 beats down to 0.125, so 7 is 4+2+1 and 7.875 uses one of
// each of the six. A remainder smaller than every rest, such as 0.1, becomes a single index-94
// rest whose length is the remainder itself.
TEST(ScoreTables, GapsFillWithTheLargestRestsFirst) {
  using R = std::vector<std::pair<int, double>>;
  EXPECT_EQ(restsOf(7), (R{{89, 4}, {90, 2}, {91, 1}}));
  EXPECT_EQ(restsOf(0.375), (R{{93, 0.25}, {94, 0.125}}));
  EXPECT_EQ(restsOf(0.1), (R{{94, 0.1}}));
  EXPECT_EQ(restsOf(2), (R{{90, 2}}));  // two quarter rests come back as one half rest
  EXPECT_EQ(restsOf(12), (R{{89, 4}, {89, 4}, {89, 4}}));
  EXPECT_EQ(restsOf(7.875), (R{{89, 4}, {90, 2}, {91, 1}, {92, 0.5}, {93, 0.25}, {94, 0.125}}));
  // Less than a millionth of a beat is no gap; overlaps neither.
  EXPECT_EQ(restsOf(0.3 - (0.1 + 0.2)), R{});
  // 4e-7 is under the millionth-of-a-beat threshold, so like the rounding residue above and the
  // negative gap it yields no rest.
  EXPECT_EQ(restsOf(4e-7), R{});
  EXPECT_EQ(restsOf(-3), R{});
  // A gap a hair short of a rest is that rest, not a chain of tiny ones.
  EXPECT_EQ(restsOf(1 - 1e-12), (R{{91, 1}}));
  EXPECT_EQ(restsOf(4 - 1e-9), (R{{89, 4}}));

  // 5.5 splits as 4 + 1 + 0.5, so the last rest visited is the 0.5-beat one, index 92.
  RestColumn last;
  GapRests(5.5).forEach([&](const RestColumn& r) { last = r; });
  EXPECT_EQ(last.value->restIndex, 92);
  EXPECT_EQ(last.value->columnWidth, 412);
  EXPECT_EQ(last.value->restPicture, 4);
  // Because count is a double, it can report 1e9 / 4 = 250,000,000 whole rests.
  EXPECT_EQ(GapRests(1e9).count(), 250000000.0);
}

TEST(ScoreTables, TheLastRestKeepsOnlyTheDigitsTheFileCarries) {
  // Times of a file carry 15 significant digits: 11.975 - 11.875 is 0.1, not 0.0999999999999996.
  EXPECT_EQ(timeQuantum(11.975), 1e-13);
  // The quantum is the place of the fifteenth significant digit: 11.975 gives 1e-13 and 0.5 gives
  // 1e-15. A time of 0 gives a quantum of 0, which the last case below shows leaves the raw
  // difference unrounded.
  EXPECT_EQ(timeQuantum(0.5), 1e-15);
  EXPECT_EQ(timeQuantum(0), 0);
  const auto lastRest = [](double gap, double quantum) {
    double length = 0;
    GapRests(gap, quantum).forEach([&](const RestColumn& r) { length = r.length; });
    return numberText(length);
  };
  EXPECT_EQ(lastRest(11.975 - 11.875, timeQuantum(11.975)), "0.1");
  EXPECT_EQ(lastRest(107.1 - 100, timeQuantum(107.1)), "0.1");
  // This gap has exactly 15 significant digits down to 1e-15, so rounding to that quantum keeps it
  // whole.
  EXPECT_EQ(lastRest(0.123456789012345, timeQuantum(0.2)), "0.123456789012345");
  EXPECT_EQ(lastRest(11.975 - 11.875, 0), "0.0999999999999996");
}

TEST(ScoreTables, RestColumnsHaveTheirWidthAndPicture) {
  struct Case {
    double gap;
    int index, width, picture;
  };
  const Case cases[] = {{4, 89, 727, 6}, {2, 90, 547, 2}, {1, 91, 412, 3},
                        {0.5, 92, 412, 4}, {0.25, 93, 412, 5}, {0.125, 94, 412, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.gap);
    int n = 0;
    GapRests(c.gap).forEach([&](const RestColumn& r) {
      ++n;
      EXPECT_EQ(r.value->restIndex, c.index);
      EXPECT_EQ(r.value->columnWidth, c.width);
      EXPECT_EQ(r.value->restPicture, c.picture);
    });
    EXPECT_EQ(n, 1);
  }
}

// pitchForFrequency returns the first pitch whose table frequency is at or above the given one, so
// 445 names A# 1 and 523.25114 names C# 2. Frequencies below the table give the lowest pitch and
// those above it give the highest.
TEST(ScoreTables, PitchFromFrequency) {
  NoteNames names;
  NoteFreqs freqs{};
  fillNoteTable(names, freqs);
  struct Case {
    double frequency;
    const char* name;
  };
  const Case cases[] = {{440, "A 1"},       {445, "A# 1"},        {110, "A -1"}, {50, "A -1"},
                        {-1, "A -1"},       {16744.03618, "C 7"}, {20000, "C 7"}, {523.25113, "C 2"},
                        {523.2511, "C 2"},  {523.25114, "C# 2"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.frequency);
    EXPECT_EQ(names[static_cast<std::size_t>(pitchForFrequency(c.frequency, freqs))], c.name);
  }
  // Every table frequency maps back to its own pitch, from kFirstPitch through kLastPitch.
  for (int k = kFirstPitch; k <= kLastPitch; ++k) EXPECT_EQ(pitchForFrequency(freqs[k], freqs), k);
}

// decodeScoreBytes keeps well-formed UTF-8 sequences, drops a leading byte-order mark, and turns
// every other byte into the UTF-8 of its Windows-1252 character. Bytes that Windows-1252 leaves
// undefined become C1 controls.
TEST(TextDecoding, Utf8IsKeptAndEveryOtherByteReadAsWindows1252) {
  struct Case {
    const char* what;
    std::string bytes, text;
  };
  const Case cases[] = {
      {"plain ASCII", "i1 0 1", "i1 0 1"},
      {"UTF-8 kept", "caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x8E\xB5", "caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x8E\xB5"},
      {"byte-order mark dropped", "\xEF\xBB\xBFi1", "i1"},
      {"Latin letter", "caf\xE9", "caf\xC3\xA9"},
      {"euro and quotes", "\x80 \x93x\x94", "\xE2\x82\xAC \xE2\x80\x9Cx\xE2\x80\x9D"},
      {"undefined bytes as C1 controls", "\x81\x8D", "\xC2\x81\xC2\x8D"},
      {"byte-order mark then Windows-1252", "\xEF\xBB\xBF\xE9", "\xC3\xA9"},
      {"overlong form is not UTF-8", "\xC0\xAF", "\xC3\x80\xC2\xAF"},
      {"surrogate is not UTF-8", "\xED\xA0\x80", "\xC3\xAD\xC2\xA0\xE2\x82\xAC"},
      {"cut sequence is not UTF-8", "ab\xE2\x82", "ab\xC3\xA2\xE2\x80\x9A"},
      {"UTF-8 around one stray byte", "caf\xC3\xA9 \xE9t\xE9 \xE2\x82\xAC\xF0\x9F\x8E\xB5",
       "caf\xC3\xA9 \xC3\xA9t\xC3\xA9 \xE2\x82\xAC\xF0\x9F\x8E\xB5"},
      {"sequence broken off by a plain letter", "\xE2\x82x\xC3\xA9", "\xC3\xA2\xE2\x80\x9Ax\xC3\xA9"},
      {"stray lead byte right before UTF-8", "\xE9\xC3\xA9", "\xC3\xA9\xC3\xA9"},
      {"byte-order mark, UTF-8 and a stray byte", "\xEF\xBB\xBF\xC3\xA9\x93", "\xC3\xA9\xE2\x80\x9C"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(decodeScoreBytes(c.bytes), c.text);
    // Whatever bytes come in, the decoded text must itself be valid UTF-8.
    EXPECT_TRUE(isValidUtf8(decodeScoreBytes(c.bytes)));
  }
  EXPECT_FALSE(isValidUtf8("\xF4\x90\x80\x80"));  // above U+10FFFF
  EXPECT_TRUE(isValidUtf8("\xF4\x8F\xBF\xBF"));
}

}  // namespace
}  // namespace quaverly
