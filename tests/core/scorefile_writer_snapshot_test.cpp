// The writer on literal snapshots of tracks: no window and no grid, as the
// reader is tested on text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scoreformat/score_writer.h"

namespace quaverly {
namespace {

// Each track that has any column opens with this header and a blank line, and after its statements
// it ends with two more line breaks.
const std::string kHeader = ";Instrument\tStart\tLength\tAmplitude\tFrequency\tAttack\tRelease\tOther\r\n";

// Builds columns as name, length, amplitude, frequency, attack, release and other text. rest gives
// a frequency of -1, which the writer reads as a rest.
ScoreColumn note(std::string_view length, std::string_view frequency = "440") {
  return {"A 1", length, "70", frequency, "0", "0", ""};
}
ScoreColumn rest(std::string_view length) { return {"1/4 R", length, "70", "-1", "0", "0", ""}; }

// On refusal it records a failure naming the field and the reason, then returns an empty string,
// so the caller's comparison fails too.
std::string written(const ScoreSnapshot& score) {
  const ScoreText text = scoreText(score);
  EXPECT_TRUE(text.ok()) << (text.ok() ? "" : text.error().field + " " + text.error().why);
  return text.ok() ? text.value() : std::string();
}

// One note after a note of the given length, with the given cell texts.
struct LineCase {
  const char* what;
  std::string before;  // length of a note before it; empty: none
  std::string length, amplitude, frequency, attack, release, other;
  std::string line;
};

// A statement is "i" plus the track number, then start, length, amplitude, frequency, attack and
// release separated by blanks, then a tab and the other text. A start has no exponent and no zero
// before the point, and a minus sign takes one of the blanks before it. A whole frequency up to
// 32767 is followed by four blanks, while a fractional one or 40000 gets two.
TEST(ScoreWriterOnSnapshots, TheIStatementPieceByPiece) {
  const LineCase cases[] = {
      {"start zero", "", "1", "70", "440", "0", "0", "", "i1        0  1  70    440    0  0\t"},
      {"start below one", "0.25", "1", "70", "440", "0", "0", "", "i1        .25  1  70    440    0  0\t"},
      {"whole start", "3", "1", "70", "440", "0", "0", "", "i1        3  1  70    440    0  0\t"},
      {"fraction above one", "1.5", "1", "70", "440", "0", "0", "", "i1        1.5  1  70    440    0  0\t"},
      {"negative start", "-2", "1", "70", "440", "0", "0", "", "i1       -2  1  70    440    0  0\t"},
      {"start of 1e15 has no exponent", "1e15", "1", "70", "440", "0", "0", "",
       "i1        1000000000000000  1  70    440    0  0\t"},
      {"start of 1e-16 has no exponent", "1e-16", "1", "70", "440", "0", "0", "",
       "i1        .0000000000000001  1  70    440    0  0\t"},
      {"whole frequency 110", "", "1", "70", "110", "0", "0", "", "i1        0  1  70    110    0  0\t"},
      {"frequency with a fraction", "", "1", "70", "116.54094", "0", "0", "",
       "i1        0  1  70    116.54094  0  0\t"},
      {"frequency 27.5 is not whole", "", "1", "70", "27.5", "0", "0", "", "i1        0  1  70    27.5  0  0\t"},
      {"frequency too large for 16 bits", "", "1", "70", "40000", "0", "0", "",
       "i1        0  1  70    40000  0  0\t"},
      {"frequency 32767 is whole", "", "1", "70", "32767", "0", "0", "", "i1        0  1  70    32767    0  0\t"},
      {"other text", "", "1", "70", "440", "0", "0", "abc", "i1        0  1  70    440    0  0\tabc"},
      {"other text with a comment", "", "1", "70", "440", "0", "0", "x ;y", "i1        0  1  70    440    0  0\tx ;y"},
      {"texts are copied as they stand", "", "1.50", "p4", "440.0", ".", "0.10", "", "i1        0  1.50  p4    440.0    .  0.10\t"},
      {"empty fields at the end", "", "1", "70", "440", "", "", "", "i1        0  1  70    440      \t"},
      {"each line break of the other text is one space", "", "1", "70", "440", "0", "0", "a\r\nb\rc\nd",
       "i1        0  1  70    440    0  0\ta b c d"},
      {"two line breaks are two spaces", "", "1", "70", "440", "0", "0", "a\n\nb\r\n\r\n",
       "i1        0  1  70    440    0  0\ta  b  "},
      {"a line break before a comment", "", "1", "70", "440", "0", "0", "x\r\n;y", "i1        0  1  70    440    0  0\tx ;y"},
      {"a backslash inside the comment joins nothing", "", "1", "70", "440", "0", "0", "x ;c\\",
       "i1        0  1  70    440    0  0\tx ;c\\"},
      {"a backslash between other characters", "", "1", "70", "440", "\\", "0", "a\\b",
       "i1        0  1  70    440    \\  0\ta\\b"},
  };
  for (const LineCase& c : cases) {
    SCOPED_TRACE(c.what);
    TrackSnapshot track{1, {}};
    std::string lines;
    // A note of length before, placed first, gives the tested note that start; the expected line
    // of that note is built by hand in the same layout.
    if (!c.before.empty()) {
      track.columns.push_back(note(c.before));
      lines = "i1        0  " + c.before + "  70    440    0  0\t\r\n";
    }
    track.columns.push_back({"A 1", c.length, c.amplitude, c.frequency, c.attack, c.release, c.other});
    // The case's track is the only one, so the file is the header, a blank line, the statements
    // and the closing breaks.
    EXPECT_EQ(written({track}), kHeader + "\r\n" + lines + c.line + "\r\n\r\n\r\n");
  }
}

// Tracks appear in snapshot order whatever their numbers, and each track's times start again at 0.
// Rests only push later notes: track 3's note starts at 2, and the next at 2+1+1 = 4. A track with
// no columns writes nothing, and a rest-only track writes just its header and breaks.
TEST(ScoreWriterOnSnapshots, TracksInTheirOrderEachFromZeroRestsShiftingAndEmptyTracksLeavingNothing) {
  const ScoreSnapshot score = {
      {3, {rest("2"), note("1"), rest("1"), note("0.5", "523.25113"), rest("4")}},
      {1, {}},
      {2, {rest("0.5")}},
      {7, {note("4", "220")}},
  };
  EXPECT_EQ(written(score), kHeader + "\r\n" +
                                "i3        2  1  70    440    0  0\t\r\n"
                                "i3        4  0.5  70    523.25113  0  0\t\r\n"
                                "\r\n\r\n" +
                                kHeader + "\r\n\r\n\r\n" +
                                kHeader + "\r\n" +
                                "i7        0  4  70    220    0  0\t\r\n"
                                "\r\n\r\n");
  // An empty snapshot gives an empty text, not a lone header.
  EXPECT_EQ(written({}), "");
}

// scoreText stops at the first column whose statement would not read back as written. It reports
// the track number, the one-based column, the column name and the field. In the second case,
// column 1 is refused before the broken amplitude in column 2 is reached.
TEST(ScoreWriterOnSnapshots, TheFirstNoteThatCouldNotComeBackIsTheRefusal) {
  struct Case {
    const char* what;
    ScoreSnapshot score;
    SaveRefusal refusal;  // its why is a part of the whole
  };
  const ScoreColumn blankInAmplitude{"C 4", "1", "7 0", "440", "0", "0", ""};
  const ScoreColumn minusOne{"D 4", "1", "70", "-1.0", "0", "0", ""};
  const ScoreColumn backslash{"E 4", "1", "70", "440", "0", "0", "p6 \\"};
  const Case cases[] = {
      {"a blank inside a field", {{1, {note("1")}}, {4, {note("1"), blankInAmplitude}}},
       {4, 2, "C 4", "amplitude", "\"7 0\" holds a blank between other characters"}},
      {"a frequency that reads as a rest", {{2, {minusOne, blankInAmplitude}}},
       {2, 1, "D 4", "frequency", "\"-1.0\" reads as -1, which marks a rest"}},
      {"a rest without a number before a note", {{1, {note("1"), rest("long"), note("1")}}},
       {1, 2, "1/4 R", "length", "\"long\" is not a number, so the notes after it would have no start time"}},
      {"a gap too long to read back", {{1, {rest("1e300"), note("1")}}}, {1, 2, "A 1", "start", "100,000 rests"}},
      {"a line ending in a backslash", {{5, {backslash}}},
       {5, 1, "E 4", "other text", "ends its statement in a backslash"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const ScoreText text = scoreText(c.score);
    ASSERT_FALSE(text.ok());
    EXPECT_EQ(text.error().track, c.refusal.track);
    EXPECT_EQ(text.error().column, c.refusal.column);
    EXPECT_EQ(text.error().columnName, c.refusal.columnName);
    EXPECT_EQ(text.error().field, c.refusal.field);
    // Only a part of why is matched, so the full message may carry more context.
    EXPECT_NE(text.error().why.find(c.refusal.why), std::string::npos) << text.error().why;
  }
  // A rest without a number at the end holds nothing back.
  EXPECT_TRUE(scoreText({{1, {note("1"), rest("long")}}}).ok());
}

// Each CRLF, lone CR or lone LF becomes one space, so the statement stays on one line.
TEST(ScoreWriterOnSnapshots, LineBreaksOfTheOtherTextAreWrittenAsSpaces) {
  const ScoreColumn twoLines{"A 1", "1", "70", "440", "0", "0", "p6\r\np7\nend"};
  EXPECT_EQ(written({{1, {twoLines}}}), kHeader + "\r\n" + "i1        0  1  70    440    0  0\tp6 p7 end\r\n\r\n\r\n");
}

}  // namespace
}  // namespace quaverly
