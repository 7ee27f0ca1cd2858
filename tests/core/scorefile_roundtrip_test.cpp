// Random scores saved and opened again: what Save accepts comes back.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "application/files/score_builder.h"
#include "model/number_text.h"
#include "scorefile_test_support.h"
#include "scoreformat/score_fields.h"
#include "scoreformat/score_parser.h"
#include "scoreformat/score_writer.h"

namespace quaverly::testing {
namespace {

// The pitched notes of every track that has one, in tab order: the caption,
// then per note its name and rows 3 to 8.
using NoteList = std::vector<std::vector<std::string>>;

NoteList pitchedNotes(MainWindow& form) {
  NoteList out;
  for (const TrackList::Track& trackOfTab : form.tracks.inTabOrder()) {
    const Grid& g = trackOfTab.grid;
    NoteList track;
    for (int c = 1; c < g.Cols(); ++c) {
      if (g.textAt(kRowFrequency, c) == kRestFrequency) continue;
      std::vector<std::string> note{g.textAt(kRowName, c)};
      for (int r = kRowLength; r <= kRowOther; ++r) note.push_back(g.textAt(r, c));
      track.push_back(note);
    }
    if (track.empty()) continue;
    out.push_back({trackCaption(trackOfTab.number)});
    out.insert(out.end(), track.begin(), track.end());
  }
  return out;
}

class RoundTrip : public ScoreFileFixture {
 protected:
  template <std::size_t N>
  const std::string& pick(const std::string (&pool)[N]) {
    return pool[std::uniform_int_distribution<std::size_t>(0, N - 1)(random)];
  }
  int between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); }
  bool chance(double p) { return std::bernoulli_distribution(p)(random); }

  // A fresh score of one to four tracks, whose tabs need not stand in
  // number order, some of them empty or of rests only.
  void makeTracks() {
    form->newScore();
    const int extra = between(0, 3);
    for (int i = 0; i < extra; ++i) form->addTrack();
    if (form->trackTabs.Count() > 1 && chance(0.3)) {
      selectTab(between(1, form->trackTabs.Count()));
      form->deleteSelectedTrack();
    }
    if (chance(0.3)) {
      form->lastTrack = 0;
      form->addTrack();  // the lowest free number, at the end of the tabs
    }
    ports.messages.shown.clear();  // the question of Delete Track
  }

  // Fills every track with notes and rests; the cells are set by `setNote`.
  template <class SetNote>
  void fillTracks(int mostColumns, SetNote&& setNote) {
    static const double typeLengths[] = {4, 2, 1, 0.5, 0.25, 0.125};
    for (const TrackList::Track& track : form->tracks.inTabOrder()) {
      const int n = track.number;
      const int columns = between(0, mostColumns);
      bool pitched = false;
      for (int c = 0; c < columns; ++c) {
        // A track of rests alone leaves no note line, so it cannot come back.
        if (chance(0.3) && (pitched || c + 1 < columns)) {
          putRest(n, between(kFirstRest, kLastRest));
        } else {
          putNote(n, between(kFirstPitch, kLastPitch), typeLengths[between(0, 5)]);
          setNote(grid(n), grid(n).Col());
          pitched = true;
        }
      }
    }
  }

  // What Save and Open do between the dialog and the disk; the text written.
  std::string saveAndReopen() {
    const ScoreText text = scoreText(snapshotOf(form->tracks));
    EXPECT_TRUE(text.ok()) << text.error().why;
    const ParsedScore parsed = parseScore(text.value());
    EXPECT_TRUE(parsed.ok()) << parsed.error().what;
    buildScore(*form, parsed.value());
    return text.value();
  }

  std::mt19937 random{20240611};
};

TEST_F(RoundTrip, SavedOpenedAndSavedAgainGivesTheSameFileAndNotes) {
  // Texts that stand in a file and read back as they are.
  static const std::string lengths[] = {"4", "2", "1", "0.5", "0.25", "0.125", "0.1", "0.3", "1.5", "3", "0.2", "7"};
  static const std::string numbers[] = {"70", "0", "127", "0.5", "-3", "12345.678", "1000000", "0.001"};
  static const std::string texts[] = {".", "p4+1", "abc", "caf\xC3\xA9", "[1*2]", "\xE2\x82\xAC"};
  static const std::string frequencies[] = {"440", "20000", "50", "0", "1000.5", "40000", "-5", "116.54094"};
  static const std::string others[] = {"", "", "abc", "x ;y", " ;c", "a  b", "tab\there", "caf\xC3\xA9 \xE2\x82\xAC ", "a;b"};
  const auto parameter = [&] { return chance(0.7) ? pick(numbers) : pick(texts); };

  NoteNames names;
  NoteFreqs freqs{};
  fillNoteTable(names, freqs);
  const std::string first = folder.file("first.sco"), second = folder.file("second.sco");
  for (int round = 0; round < 200; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    makeTracks();
    fillTracks(30, [&](Grid& g, int col) {
      if (chance(0.3)) g.setTextAt(kRowLength, col, pick(lengths));
      if (chance(0.2)) {
        const std::string& f = pick(frequencies);
        g.setTextAt(kRowFrequency, col, f);
        g.setTextAt(kRowName, col, names[pitchForFrequency(readNumber(f), freqs)]);
      }
      g.setTextAt(kRowAmplitude, col, parameter());
      g.setTextAt(kRowAttack, col, parameter());
      g.setTextAt(kRowRelease, col, parameter());
      g.setTextAt(kRowOther, col, pick(others));
    });
    const NoteList notes = pitchedNotes(*form);

    std::string firstText, secondText;
    if (round % 10 == 0) {
      // Through the commands and real files now and then; every save waits for the disk.
      saveAs(first);
      open(first);
      ASSERT_TRUE(ports.messages.shown.empty()) << ports.messages.shown.back().text;
      firstText = readBytes(first);
    } else {
      firstText = saveAndReopen();
    }
    if (notes.empty())
      EXPECT_EQ(tabs(), std::vector<std::string>{"Track 1"});
    else
      EXPECT_EQ(pitchedNotes(*form), notes);
    if (round % 10 == 0) {
      saveAs(second);
      secondText = readBytes(second);
    } else {
      secondText = saveAndReopen();
    }
    ASSERT_EQ(secondText, firstText);
  }
}

// What a reader makes of a field text: number texts in their plain form,
// other texts without the blanks around them.
std::string readBack(const std::string& text) {
  const std::string_view inner = trimBlanks(text);
  const std::optional<double> value = fieldNumber(inner);
  return value ? numberText(*value) : std::string(inner);
}

TEST_F(RoundTrip, WhatSaveAcceptsComesBackWhateverTheCellsHold) {
  // Texts a user may type into the parameter panel, good and bad.
  static const std::string anything[] = {"",    " ",    "7 0",  " 70", "70 ",   "1;2",  "a\nb", "\t",
                                         ".",   "1.50", "+5",   "1e3", "-1.0",  "440.", "x",    "0.25",
                                         "1\r", "2",    " 3\t", "p4",  "1e999", "-0"};
  static const std::string others[] = {"", "abc", "a\nb", " ;x", "x;y", "  ", "c\r\nd\r"};
  NoteNames names;
  NoteFreqs freqs{};
  fillNoteTable(names, freqs);
  int accepted = 0, refused = 0;
  const std::string path = folder.file("any.sco");
  for (int round = 0; round < 400; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    makeTracks();
    fillTracks(4, [&](Grid& g, int col) {
      for (int r = kRowLength; r <= kRowRelease; ++r)
        if (chance(0.25)) g.setTextAt(r, col, pick(anything));
      if (chance(0.25)) g.setTextAt(kRowOther, col, pick(others));
    });
    // Save reads the grids in place; it writes and refuses what a snapshot of them gives.
    const ScoreText fromSnapshot = scoreText(snapshotOf(form->tracks));
    const ScoreText fromGrids = scoreText(form->tracks);
    ASSERT_EQ(fromGrids.ok(), fromSnapshot.ok());
    if (!fromSnapshot.ok()) {
      const SaveRefusal &a = fromGrids.error(), &b = fromSnapshot.error();
      EXPECT_EQ(std::tie(a.track, a.column, a.columnName, a.field, a.why),
                std::tie(b.track, b.column, b.columnName, b.field, b.why));
      ++refused;
      continue;
    }
    EXPECT_EQ(fromGrids.value(), fromSnapshot.value());
    ++accepted;
    NoteList expected = pitchedNotes(*form);
    for (auto& note : expected) {
      if (note.size() == 1) continue;  // a caption
      for (std::size_t i = 1; i <= 5; ++i) note[i] = readBack(note[i]);
      note[0] = names[pitchForFrequency(readNumber(note[3]), freqs)];  // the pitch comes from the frequency
      // A line break of the other text is written as a space.
      for (const auto& [text, written] : {std::pair{"a\nb", "a b"}, std::pair{"c\r\nd\r", "c d "}})
        if (note[6] == text) note[6] = written;
      if (note[6] == "  ") note[6] = "";  // blanks alone are no field
    }
    if (round % 20 == 0) {
      saveAs(path);
      open(path);
      ASSERT_TRUE(ports.messages.shown.empty()) << ports.messages.shown.back().text;
    } else {
      saveAndReopen();
    }
    if (expected.empty())
      EXPECT_EQ(tabs(), std::vector<std::string>{"Track 1"});
    else
      EXPECT_EQ(pitchedNotes(*form), expected);
  }
  // Both kinds must have been seen for the test to mean anything.
  EXPECT_GT(accepted, 50);
  EXPECT_GT(refused, 50);
}

}  // namespace
}  // namespace quaverly::testing
