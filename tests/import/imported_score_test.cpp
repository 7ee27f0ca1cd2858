// A read score becomes tracks: cells, times, rests, further tracks for
// overlaps, and the summary.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/note_table.h"
#include "import/imported_score.h"
#include "import_test_support.h"

namespace quaverly::testing {
namespace {

// A note's cells as a test reads them: start, gap, length, amplitude, frequency, attack, release, other.
struct Cells {
  // start and gap are compared as numbers, in beats, while the rest are the texts the track shows,
  // so a change in how numbers are formatted fails these tests even when the value is the same.
  double start, gap;
  std::string length, amplitude, frequency, attack, release, other;
  bool operator==(const Cells&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Cells& c) {
  return out << "start " << c.start << " gap " << c.gap << " [" << c.length << " " << c.amplitude << " "
             << c.frequency << " " << c.attack << " " << c.release << " |" << c.other << "|]";
}

// Copies each note of one track, in track order, into Cells, so a whole track compares with one
// EXPECT_EQ and a failure prints every cell.
std::vector<Cells> cellsOf(const ScoreTrack& track) {
  std::vector<Cells> out;
  for (const ScoreNote& n : track.notes)
    out.push_back({n.start, n.gap, n.lengthText, n.amplitude, n.frequencyText, n.attack, n.release, n.other});
  return out;
}

// Lists each track's instrument number in the order the import put the tracks, which is how the
// tests see where the further tracks went.
std::vector<int> trackNumbers(const ImportedScore& imported) {
  std::vector<int> out;
  for (const ScoreTrack& t : imported.score.tracks) out.push_back(t.instrument);
  return out;
}

// A failed import is reported but still returned, so the checks that follow see its empty parts
// instead of the test stopping here.
ImportedScore imported(const std::string& text) {
  const ImportedScore result = importedScore(readScore(text));
  EXPECT_TRUE(result.ok()) << result.error;
  return result;
}

TEST(ImportedScore, PitchInEachUnitBecomesHertz) {
  struct UnitCase {
    const char* what;
    std::string score;
    std::vector<std::string> frequencies;
  };
  // Each case gives the frequency texts of the single track in note order. Pch 8.09 is octave 8
  // plus nine semitones, so A at 440, and oct 8.5 is half an octave above middle C. The last case
  // has its pitch in p4 with a 0.5 after it. Computed frequencies show eight significant digits,
  // while hertz keeps its written digits, so 445.5 stays 445.5.
  const UnitCase cases[] = {
      {"pch in p5", "i1 0 1 10000 8.09\ni1 1 1 10000 8.00\n", {"440", "261.62557"}},
      {"oct in p5", "i1 0 1 0.5 8.75\ni1 1 1 0.5 8.5\n", {"440", "369.99442"}},
      {"MIDI in p4", "i1 0 1 69 0.5\ni1 1 1 61 0.5\n", {"440", "277.18263"}},
      {"hertz in p5 as written", "i1 0 1 0.5 445.5\ni1 1 1 0.5 220\n", {"445.5", "220"}},
      {"pch in p4", "i1 0 1 8.09 0.5\n", {"440"}},
  };
  for (const UnitCase& c : cases) {
    const ImportedScore result = imported(c.score);
    ASSERT_EQ(result.score.tracks.size(), 1u) << c.what;
    std::vector<std::string> frequencies;
    for (const ScoreNote& n : result.score.tracks[0].notes) frequencies.push_back(n.frequencyText);
    EXPECT_EQ(frequencies, c.frequencies) << c.what;
  }
}

TEST(ImportedScore, TheFieldsBesidePitchFillAmplitudeAttackReleaseAndOther) {
  // 100 in p4 is the amplitude and p5 the pitch, with p6 and p7 as attack and release; the rest
  // joins into other, with [1/2] evaluated to 0.5 and the string kept with its quotes.
  const ImportedScore pitchInP5 = imported("i1 0 1 100 8.09 0.01 0.2 7 [1/2] \"x.wav\"\n");
  EXPECT_EQ(cellsOf(pitchInP5.score.tracks.at(0)),
            (std::vector<Cells>{{0, 0, "1", "100", "440", "0.01", "0.2", "7 0.5 \"x.wav\""}}));
  // With pitch in p4 the amplitude comes from p5, and a missing release stays empty rather than
  // becoming 0.
  const ImportedScore pitchInP4 = imported("i1 0 1 8.09 100 0.01\n");
  EXPECT_EQ(cellsOf(pitchInP4.score.tracks.at(0)), (std::vector<Cells>{{0, 0, "1", "100", "440", "0.01", "", ""}}));
  // A text that would not read back as one field moves, with all after it, to the other text.
  const ImportedScore spaced = imported("i1 0 1 100 440 \"a b\" 3\n");
  // Here the quoted text sits where the attack would be, so attack and release both stay empty and
  // the text and the 3 after it all go to other.
  EXPECT_EQ(cellsOf(spaced.score.tracks.at(0)), (std::vector<Cells>{{0, 0, "1", "100", "440", "", "", "\"a b\" 3"}}));
  // Notes without the fields Csound would give 0.
  const ImportedScore bare = imported("i1 0 1\n");
  // Only amplitude and frequency fill in 0; attack, release and other stay empty.
  EXPECT_EQ(cellsOf(bare.score.tracks.at(0)), (std::vector<Cells>{{0, 0, "1", "0", "0", "", "", ""}}));
}

TEST(ImportedScore, TimesAreBeatsAtSixtyPerMinuteAndGapsLeadToRests) {
  const ImportedScore result = imported(
      "t 0 120\n"
      "i1 0 1 1 440\n"
      "i1 2 1 1 440\n"   // a beat later at 120: a gap of half a beat
      "i1 3 3 1 440\n"); // straight after
  // At 120 each score beat is half a second, so starts 0, 2 and 3 become 0, 1 and 1.5, and lengths
  // 1, 1 and 3 become 0.5, 0.5 and 1.5. The first note ends at 0.5 and the second starts at 1,
  // which gives the gap of 0.5.
  EXPECT_EQ(cellsOf(result.score.tracks.at(0)), (std::vector<Cells>{{0, 0, "0.5", "1", "440", "", "", ""},
                                                                     {1, 0.5, "0.5", "1", "440", "", "", ""},
                                                                     {1.5, 0, "1.5", "1", "440", "", "", ""}}));
  EXPECT_EQ(result.score.columns, 4u);  // three notes and one rest
}

TEST(ImportedScore, OverlappingNotesOfAnInstrumentGoToFurtherTracks) {
  const ImportedScore result = imported(
      "i1 0 2 1 440\n"
      "i1 0 2 1 550\n"
      "i1 0 2 1 660\n"
      "i1 2 1 1 440\n"
      "i2 0 1 1 220\n");
  // Instrument 1 keeps track 1; its chord's other voices take the numbers above every instrument's.
  EXPECT_EQ(trackNumbers(result), (std::vector<int>{1, 3, 4, 2}));
  // The chord's further tracks are listed right after track 1 and ahead of track 2, so tracks are
  // grouped by instrument rather than by number.
  EXPECT_EQ(result.notes, 5u);
  // The note at 2 starts just as the first voice ends, so it fits back on track 1, which then
  // holds two notes.
  EXPECT_EQ(result.score.tracks[0].notes.size(), 2u);
  EXPECT_EQ(result.score.tracks[1].notes.at(0).frequencyText, "550");
  EXPECT_EQ(result.score.tracks[2].notes.at(0).frequencyText, "660");
  EXPECT_EQ(result.summary,
            "5 notes in 4 tracks; 0 statements skipped\n"
            "Instrument 1: tracks 1, 3, 4\n"
            "Instrument 2: track 2");
}

TEST(ImportedScore, TheSummaryCountsWhatWasSkipped) {
  const ImportedScore result = imported(
      "f1 0 16 10 1\nf2 0 16 10 1 0.5\n"
      "i \"pad\" 0 1\n"
      "i3.1 0 -1 1 440\ni-3.1 1 0\n");
  // The two f statements, the named-instrument note and the note end i-3.1 all count as skipped,
  // while the held i3.1 still imports as one note on a track numbered 3.
  EXPECT_EQ(result.summary,
            "1 note in 1 track; 4 statements skipped (2 f-tables, 1 named instrument, 1 note end)\n"
            "Instrument 3: track 3");
  EXPECT_EQ(trackNumbers(result), std::vector<int>{3});
}

TEST(ImportedScore, TheCommandLinesChoicesApplyToEveryInstrument) {
  // Here the values alone choose: 60 in p4 reads as MIDI, and 8.09 in p5 reads as pch.
  CsoundScore score = readScore("i1 0 1 60 0.5\ni2 0 1 0.5 8.09\n");
  ASSERT_EQ(score.instruments.size(), 2u);
  EXPECT_EQ(score.instruments[0].choice.pitch, (PitchChoice{4, PitchUnit::Midi}));
  EXPECT_EQ(score.instruments[1].choice.pitch, (PitchChoice{5, PitchUnit::Pch}));

  // applyOverrides changes the copy in place. A forced unit applies to every instrument but keeps
  // each instrument's own pitch field.
  CsoundScore forced = score;
  applyOverrides(forced, {PitchUnit::Hz, std::nullopt, std::nullopt});
  EXPECT_EQ(forced.instruments[0].choice.pitch, (PitchChoice{4, PitchUnit::Hz}));
  EXPECT_EQ(forced.instruments[1].choice.pitch, (PitchChoice{5, PitchUnit::Hz}));

  CsoundScore field = score;
  // Setting only the pitch field to 5 and the amplitude field to 4 judges each unit again from the
  // values in the new field; instrument 2's p5 still reads as pch.
  applyOverrides(field, {std::nullopt, 5, 4});
  EXPECT_EQ(field.instruments[0].choice.pitch, (PitchChoice{5, PitchUnit::Hz}));  // 0.5 is no pitch: hertz
  EXPECT_EQ(field.instruments[1].choice.pitch, (PitchChoice{5, PitchUnit::Pch}));
  EXPECT_EQ(field.instruments[0].choice.amplitudeField, 4);
  // The import then takes the amplitude from p4, so instrument 1's first note shows 60.
  const ImportedScore result = importedScore(field);
  EXPECT_EQ(result.score.tracks.at(0).notes.at(0).amplitude, "60");
}

TEST(ImportedScore, ThePreviewShowsTheFirstNotesAsTheyWillBe) {
  NoteNames names;
  NoteFreqs freqs;
  // previewNotes names and prices notes from these tables, so they are filled first.
  fillNoteTable(names, freqs);
  const CsoundScore score = readScore("i1 0 1 100 8.09\ni1 1 0.5 100 8.00\ni1 2 1 100 9.00\n");
  const ScoreInstrument& instrument = score.instruments.at(0);
  // Asks for the first 2 notes of instrument 1 under its own choice, so the third note, 9.00, is
  // left out.
  const std::vector<PreviewNote> preview = previewNotes(score, instrument, instrument.choice, 2, names, freqs);
  ASSERT_EQ(preview.size(), 2u);
  EXPECT_EQ(preview[0].name, "A 1");
  EXPECT_EQ(preview[0].frequency, "440");
  EXPECT_EQ(preview[1].name, "C 1");
  EXPECT_EQ(preview[1].start, "1");
  EXPECT_EQ(preview[1].length, "0.5");
  EXPECT_EQ(preview[1].amplitude, "100");
  // Read as hertz, 8.09 is far below the keyboard.
  const std::vector<PreviewNote> asHz =
      previewNotes(score, instrument, {{5, PitchUnit::Hz}, 4, PitchSource::User}, 1, names, freqs);
  EXPECT_EQ(asHz.at(0).frequency, "8.09");
  EXPECT_EQ(asHz.at(0).name, "A -1");
}

}  // namespace
}  // namespace quaverly::testing
