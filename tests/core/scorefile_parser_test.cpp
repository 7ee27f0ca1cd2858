#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scoreformat/score_parser.h"

namespace quaverly {
namespace {

// The one note of a one-line file.
ScoreNote only(const std::string& file) {
  const ParsedScore parsed = parseScore(file);
  EXPECT_TRUE(parsed.ok()) << (parsed.ok() ? "" : parsed.error().what);
  // On any other shape a failure is recorded and a default ScoreNote returned, so the caller's
  // checks fail rather than index past the vectors.
  if (!parsed.ok() || parsed.value().tracks.size() != 1 || parsed.value().tracks[0].notes.size() != 1) {
    ADD_FAILURE() << "not one note";
    return {};
  }
  return parsed.value().tracks[0].notes[0];
}

TEST(ScoreParser, TheNoteLinePieceByPiece) {
  struct Case {
    const char* line;
    int instrument;
    double start, length;
    std::string lengthText, amplitude, frequency, attack, release, other;
  };
  // Number fields come back in plain form: 070 as 70, 440. as 440, 1e3 as 1000, +0.250 as 0.25,
  // and the length text 1.50 as 1.5. Texts that are no number, such as . or p4+1, stay as written.
  // Attack and release left out are empty; everything after the last field goes to other, with a
  // tab before it dropped but a blank kept, so ;x after a space reads as " ;x".
  const Case cases[] = {
      {"i1        0  1  70    440    0  0\t", 1, 0, 1, "1", "70", "440", "0", "0", ""},
      {"i1        .5  0.5  70    523.25113  0  0\t", 1, 0.5, 0.5, "0.5", "70", "523.25113", "0", "0", ""},
      {"i12  -2  1.50  070  440.  1e3  +0.250\tabc", 12, -2, 1.5, "1.5", "70", "440", "1000", "0.25", "abc"},
      {"i1 0 1 70 440 0 0 ;x", 1, 0, 1, "1", "70", "440", "0", "0", " ;x"},
      {"i1 0 1 70 440 0 0\tabc ;x", 1, 0, 1, "1", "70", "440", "0", "0", "abc ;x"},
      {"i1 0 1 70 440 0 0\tabc;x", 1, 0, 1, "1", "70", "440", "0", "0", "abc;x"},
      {"i1 0 1 70 440 0 0\ta  b  \t", 1, 0, 1, "1", "70", "440", "0", "0", "a  b  \t"},
      {"i1 0 1 70 440 0 0\t ;x", 1, 0, 1, "1", "70", "440", "0", "0", " ;x"},
      {"i 1 0 1 70 440 0 0", 1, 0, 1, "1", "70", "440", "0", "0", ""},
      {"i\t7\t0\t1\t70\t440", 7, 0, 1, "1", "70", "440", "", "", ""},
      {"i1 0 1 . 440 p4+1 [2*3]", 1, 0, 1, "1", ".", "440", "p4+1", "[2*3]", ""},
      {"i1 0 1 70 440", 1, 0, 1, "1", "70", "440", "", "", ""},
      {"i1 0 1 70 440 ;soft", 1, 0, 1, "1", "70", "440", "", "", " ;soft"},
      {"i1.0 0 1 70 440 0 0", 1, 0, 1, "1", "70", "440", "0", "0", ""},
      // A fraction tags an instance of the instrument: the track is the whole part.
      {"i1.1 0 1 70 440 0 0", 1, 0, 1, "1", "70", "440", "0", "0", ""},
      {"i 10.25 0 1 70 440 0 0", 10, 0, 1, "1", "70", "440", "0", "0", ""},
      {"i1.5 0 1 70 440", 1, 0, 1, "1", "70", "440", "", "", ""},
      {"i32767.999 0 1 70 440", 32767, 0, 1, "1", "70", "440", "", "", ""},
      {"i32767 0 1 70 20000 0 0", 32767, 0, 1, "1", "70", "20000", "0", "0", ""},
      {"i1        1000000000000000  1  70    440    0  0\t", 1, 1e15, 1, "1", "70", "440", "0", "0", ""},
      {"i1        .0000000000000001  1  70    440    0  0\t", 1, 1e-16, 1, "1", "70", "440", "0", "0", ""},
      {"i1 1e3 .125 70 1e3 0 0", 1, 1000, 0.125, "0.125", "70", "1000", "0", "0", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    const Result<NoteLine, std::string> parsedLine = parseNoteLine(c.line);
    ASSERT_TRUE(parsedLine.ok()) << parsedLine.error();
    const NoteLine& read = parsedLine.value();
    EXPECT_EQ(read.instrument, c.instrument);
    EXPECT_EQ(read.note.start, c.start);
    EXPECT_EQ(read.note.length, c.length);
    EXPECT_EQ(read.note.lengthText, c.lengthText);
    EXPECT_EQ(read.note.amplitude, c.amplitude);
    EXPECT_EQ(read.note.frequencyText, c.frequency);
    EXPECT_EQ(read.note.attack, c.attack);
    EXPECT_EQ(read.note.release, c.release);
    EXPECT_EQ(read.note.other, c.other);
  }
}

TEST(ScoreParser, BrokenNoteLinesAreReportedWithTheirLineNumber) {
  struct Case {
    std::string file;
    int line;
    std::string what;
  };
  // Missing fields are named in order: start, length, frequency. 1e999, too large for a double,
  // counts as no number, and . is refused as a frequency though kept as an amplitude. The
  // instrument text runs from after the i to the next blank, so instr 1 is reported as nstr, and a
  // comment right after the i leaves no instrument. A track's first note measures its gap from 0,
  // so i1 400001 needs 100,000 whole rests and a quarter.
  const Case cases[] = {
      {"i1 0 1 70 440\ni1", 2, "the start is missing"},
      {"i1 0\n", 1, "the length is missing"},
      {"\n\ni1 0 1 70\n", 3, "the frequency is missing"},
      {"i1 x 1 70 440", 1, "the start \"x\" is not a number"},
      {"i1 0 long 70 440", 1, "the length \"long\" is not a number"},
      {"i1 0 1 70 A4", 1, "the frequency \"A4\" is not a number"},
      {"i1 0 1e999 70 440", 1, "the length \"1e999\" is not a number"},
      {"i1 0 1 70 .", 1, "the frequency \".\" is not a number"},
      {"i0 0 1 70 440", 1, "the instrument \"0\" is not a number whose whole part is from 1 to 32767"},
      {"i-2 0 1 70 440", 1, "the instrument \"-2\" is not a number whose whole part is from 1 to 32767"},
      {"i32768 0 1 70 440", 1, "the instrument \"32768\" is not a number whose whole part is from 1 to 32767"},
      {"i0.5 0 1 70 440", 1, "the instrument \"0.5\" is not a number whose whole part is from 1 to 32767"},
      {"i32768.5 0 1 70 440", 1, "the instrument \"32768.5\" is not a number whose whole part is from 1 to 32767"},
      {"instr 1", 1, "the instrument \"nstr\" is not a number whose whole part is from 1 to 32767"},
      {"i", 1, "the note has no instrument"},
      {"i ;1 0 1", 1, "the note has no instrument"},
      {"i1 400001 1 70 440", 1, "the gap of 400001 beats before this note would need more than 100,000 rests"},
      {"i1 1e300 1 70 440", 1, "before this note would need more than 100,000 rests"},
      {"; a header\r\n\r\ne\r\n", 0, "the file holds no notes"},
      {"t 0 60\n", 0, "the file holds no notes"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    const ParsedScore parsed = parseScore(c.file);
    ASSERT_FALSE(parsed.ok());
    EXPECT_EQ(parsed.error().line, c.line);
    EXPECT_NE(parsed.error().what.find(c.what), std::string::npos) << parsed.error().what;
  }
  // A NUL byte, even inside a note line, makes the file no text.
  const ParsedScore nul = parseScore(std::string("i1 0 1 70 440\ni1 0 1\0 70 440\n", 28));
  ASSERT_FALSE(nul.ok());
  EXPECT_EQ(nul.error().line, 2);
  EXPECT_NE(nul.error().what.find("NUL byte"), std::string::npos);
}

TEST(ScoreParser, LongTextsAreCutShortInMessagesOnly) {
  const std::string longField(5000, 'x');
  const ParsedScore parsed = parseScore("i1 0 " + longField + " 70 440");
  ASSERT_FALSE(parsed.ok());
  // The 5000-character field is cut in the message, which stays under 100 characters.
  EXPECT_LT(parsed.error().what.size(), 100u);
  // A statement is read whole, however long.
  const ScoreNote note = only("i1 0 1 70 440 0 0\t" + std::string(20000, 'y') + "z");
  // All 20000 y and the closing z: the other text is not cut here.
  EXPECT_EQ(note.other.size(), 20001u);
  EXPECT_EQ(note.other.view().back(), 'z');
}

TEST(ScoreParser, OnlyBlankAndCommentLinesMakeAnEmptyScore) {
  // An empty file, a byte-order mark alone, blank lines, a header and an indented comment all
  // parse without error, while a non-note statement with no notes fails, as above.
  for (const std::string file : {"", "\xEF\xBB\xBF", "\r\n\r\n", ";Instrument\tStart\r\n\r\n\r\n\r\n", "  ; x\n\t\n"}) {
    SCOPED_TRACE(file);
    const ParsedScore parsed = parseScore(file);
    ASSERT_TRUE(parsed.ok()) << parsed.error().what;
  }
}

TEST(ScoreParser, EveryNoteLineIsReadWhateverItsLineEndsAndIndent) {
  // CRLF, LF and CR alone each end a line, and the last line is read even with no line end.
  const std::string file =
      "; header\r\n"
      "   i1 0 1 70 440\r\n"  // indented before the first note line
      "\ti1 1 1 70 440\n"     // indented right after a note line
      "e\r"                   // a line that is not a note, ended by CR alone
      "i1 2 1 70 440\r\n"
      "i1 3 1 70 440";  // no line end at the end
  const ParsedScore parsed = parseScore(file);
  ASSERT_TRUE(parsed.ok()) << parsed.error().what;
  ASSERT_EQ(parsed.value().tracks.size(), 1u);
  std::vector<int> lines;
  for (const ScoreNote& n : parsed.value().tracks[0].notes) lines.push_back(n.line);
  EXPECT_EQ(lines, (std::vector<int>{2, 3, 5, 6}));
  // Four notes and no gaps make four columns.
  EXPECT_EQ(parsed.value().columns, 4u);
}

TEST(ScoreParser, EncodingsAreReadAsUtf8) {
  EXPECT_EQ(only("\xEF\xBB\xBFi1 0 1 70 440 0 0\tcaf\xC3\xA9").other, "caf\xC3\xA9");
  // A line that is not valid UTF-8 is converted, each byte read as one character of a single-byte
  // encoding.
  EXPECT_EQ(only("i1 0 1 70 440 0 0\tcaf\xE9 \x80").other, "caf\xC3\xA9 \xE2\x82\xAC");
  // The CR of a CRLF ending is not part of the other text.
  EXPECT_EQ(only("i1 0 1 70 440 0 0\tx\r\n").other, "x");

  // A line added by another program does not change how the rest is read.
  const ParsedScore mixed = parseScore("i1 0 1 70 440 0 0\tcaf\xC3\xA9\r\ni1 1 1 70 440 0 0\tna\xEFve\r\n");
  ASSERT_TRUE(mixed.ok()) << mixed.error().what;
  ASSERT_EQ(mixed.value().tracks.size(), 1u);
  ASSERT_EQ(mixed.value().tracks[0].notes.size(), 2u);
  EXPECT_EQ(mixed.value().tracks[0].notes[0].other, "caf\xC3\xA9");
  EXPECT_EQ(mixed.value().tracks[0].notes[1].other, "na\xC3\xAFve");
}

TEST(ScoreParser, TracksStandInTheOrderOfFirstAppearanceAndKeepTheirOwnTime) {
  const ParsedScore parsed = parseScore(
      "i3 0 1 70 440\n"
      "i1 0 2 70 440\n"
      "i3 3 1 70 440\n"  // track 3 ended at 1: a gap of 2
      "i2 1 1 70 440\n"
      "i1 2 1 70 440\n");  // track 1 ended at 2: no gap
  ASSERT_TRUE(parsed.ok()) << parsed.error().what;
  ASSERT_EQ(parsed.value().tracks.size(), 3u);
  std::vector<int> instruments;
  for (const ScoreTrack& t : parsed.value().tracks) instruments.push_back(t.instrument);
  EXPECT_EQ(instruments, (std::vector<int>{3, 1, 2}));
  // Each gap runs from the end of the same track's previous note; a track's first note measures
  // from 0.
  const auto gaps = [&](std::size_t t) {
    std::vector<double> out;
    for (const ScoreNote& n : parsed.value().tracks[t].notes) out.push_back(n.gap);
    return out;
  };
  EXPECT_EQ(gaps(0), (std::vector<double>{0, 2}));
  EXPECT_EQ(gaps(1), (std::vector<double>{0, 0}));
  // Track 2's one note starts at 1, a gap of 1 from 0.
  EXPECT_EQ(gaps(2), (std::vector<double>{1}));
  // Five notes plus one rest column for each gap: a half rest for track 3's 2 beats and a quarter
  // rest for track 2's 1.
  EXPECT_EQ(parsed.value().columns, 5u + 1 + 1);
}

TEST(ScoreParser, GapsCountOnlyFromAMillionthOfABeat) {
  // 0.1 + 0.2 is not 0.3 in binary; no rest may come of it. Overlaps give none either.
  const ParsedScore parsed = parseScore(
      "i1 0 0.1 70 440\n"
      "i1 0.1 0.2 70 440\n"
      "i1 0.3 1 70 440\n"
      "i1 1.3000005 1 70 440\n"
      "i1 2 1 70 440\n"
      "i1 4 1 70 440\n");
  ASSERT_TRUE(parsed.ok()) << parsed.error().what;
  std::vector<double> gaps;
  for (const ScoreNote& n : parsed.value().tracks[0].notes) gaps.push_back(n.gap);
  // Note by note: 1.3000005 is half a millionth after the end at 1.3, under the threshold; the
  // note at 2 starts before the end at 2.3000005; only the note at 4 follows a gap, of 1 after the
  // end at 3.
  EXPECT_EQ(gaps, (std::vector<double>{0, 0, 0, 0, 0, 4 - 3.0}));
}

TEST(ScoreParser, TheColumnLimitStopsAFileBeforeItIsBuilt) {
  std::string file;
  // Each gap needs 25,000 whole rests: 41 of them pass 1,000,000 columns.
  for (int i = 0; i < 41; ++i) file += "i1 " + std::to_string(100001 * (i + 1)) + " 1 70 440\n";
  const ParsedScore parsed = parseScore(file);
  ASSERT_FALSE(parsed.ok());
  EXPECT_EQ(parsed.error().line, 40);
  EXPECT_NE(parsed.error().what.find("1,000,000"), std::string::npos);
}

}  // namespace
}  // namespace quaverly
