/*
 * Tests for putColumn on a track grid, checked through its cell texts, pictures, column widths and
 * current column. The fixture starts each grid with a clef column and passes the entry state and
 * the four box texts to every call. In Append mode a note goes after the last column. In Insert
 * mode it goes at the current column and shifts the later notes right.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/note_table.h"
#include "model/track_grid.h"

namespace quaverly {
namespace {

// A track grid with the default boxes, filled through `putColumn` alone.
class TrackGridTest : public ::testing::Test {
 protected:
  void SetUp() override { put(1, kClefIndex); }
  // The four box texts go to putColumn in this order: amplitude, attack, release, misc.
  void put(int pictureNo, int noteNo) { putColumn(grid, pictureNo, noteNo, entry, {amplitude, attack, release, misc}); }
  // The same number is used both as the picture number and as the note-table index.
  void putPitch(int index) { put(index, index); }
  std::vector<std::string> row(int r) {
    std::vector<std::string> out;
    for (int c = 0; c < grid.Cols(); ++c) out.push_back(grid.textAt(r, c));
    return out;
  }
  std::vector<int> widths() {
    std::vector<int> out;
    for (int c = 0; c < grid.Cols(); ++c) out.push_back(grid.ColWidth(c));
    return out;
  }

  std::string amplitude = "70", attack = "0", release = "0", misc;
  NoteEntryState entry;
  Grid grid{"trackGrids(1)", Grid::Design{}};
};

TEST_F(TrackGridTest, ClefColumnIsPutIntoAnEmptyGrid) {
  ASSERT_EQ(grid.Cols(), 1);
  EXPECT_EQ(grid.textAt(kRowName, 0), "Clef");
  EXPECT_EQ(grid.pictureAt(kRowPicture, 0), staffNotePicture(0, 1));
  EXPECT_EQ(grid.ColWidth(0), 620);
  for (int r = kRowMarker; r <= kRowOther; ++r) EXPECT_EQ(grid.textAt(r, 0), "") << r;
  EXPECT_EQ(grid.RowHeight(kRowPicture), 2500);
  EXPECT_EQ(grid.RowHeight(kRowMarker), 500);
  EXPECT_EQ(grid.Col(), 0);
}

TEST_F(TrackGridTest, AppendedNoteTakesItsParametersFromTheEntryState) {
  putPitch(25);
  ASSERT_EQ(grid.Cols(), 2);
  EXPECT_EQ(grid.Col(), 1);
  EXPECT_EQ(grid.ColSel(), 1);
  // Index 25 is the note "A 1" at 440. The length "1", amplitude "70", attack "0" and release "0"
  // come from the fixture's entry state and box texts.
  const std::vector<std::string> expected = {"A 1", "", "", "1", "70", "440", "0", "0", ""};
  for (int r = 0; r < kTrackRows; ++r) EXPECT_EQ(grid.textAt(r, 1), expected[r]) << r;
  EXPECT_EQ(grid.pictureAt(kRowPicture, 1), staffNotePicture(3, 25));
  EXPECT_EQ(grid.ColWidth(1), 412);
}

TEST_F(TrackGridTest, LengthsAndRestsAreWrittenAsNumberTexts) {
  entry.restLength = 0.5;
  // With restLength set, index 92 gives a rest named "1/8 R". Its length text is the restLength,
  // and its frequency is "-1".
  put(1, 92);
  EXPECT_EQ(grid.textAt(kRowName, 1), "1/8 R");
  EXPECT_EQ(grid.textAt(kRowLength, 1), "0.5");
  EXPECT_EQ(grid.textAt(kRowFrequency, 1), "-1");
  entry.noteLength = 0.125;
  putPitch(40);
  EXPECT_EQ(grid.textAt(kRowLength, 2), "0.125");
  entry.noteLength = 4;
  entry.noteType = 1;
  entry.noteWidth = 727;
  putPitch(40);
  EXPECT_EQ(grid.textAt(kRowLength, 3), "4");
  EXPECT_EQ(grid.pictureAt(kRowPicture, 3), staffNotePicture(1, 40));
  EXPECT_EQ(grid.ColWidth(3), 727);
}

TEST_F(TrackGridTest, BoxTextsAreCopiedAsTheyStand) {
  amplitude = "loud";
  attack = "";
  misc = "two\nlines";
  putPitch(1);
  EXPECT_EQ(grid.textAt(kRowAmplitude, 1), "loud");
  EXPECT_EQ(grid.textAt(kRowAttack, 1), "");
  EXPECT_EQ(grid.textAt(kRowOther, 1), "two\nlines");
}

TEST_F(TrackGridTest, InsertShiftsNotesRightButLeavesMarkerColours) {
  entry.noteWidth = 727;
  entry.noteType = 1;
  putPitch(52);  // C 4, wide
  entry.noteWidth = 412;
  entry.noteType = 3;
  putPitch(54);
  putPitch(56);
  // Marker colours are set on columns 1 and 2 so the test can show that they stay with their
  // positions, not with the notes.
  grid.setBackColorAt(kRowMarker, 1, Colour::white());
  grid.setBackColorAt(kRowMarker, 2, Colour::activeTitleBar());

  entry.mode = EntryMode::Insert;
  grid.setCol(1);
  grid.setRow(5);  // the current row plays no part
  // F 4 goes in at column 1. C 4, D 4 and E 4 move right, each taking its own width, picture and
  // frequency along.
  putPitch(57);
  EXPECT_EQ(row(kRowName), (std::vector<std::string>{"Clef", "F 4", "C 4", "D 4", "E 4"}));
  EXPECT_EQ(widths(), (std::vector<int>{620, 412, 727, 412, 412}));
  EXPECT_EQ(grid.pictureAt(kRowPicture, 2), staffNotePicture(1, 52));
  EXPECT_EQ(grid.pictureAt(kRowPicture, 1), staffNotePicture(3, 57));
  EXPECT_EQ(row(kRowFrequency), (std::vector<std::string>{"", "2793.82585", "2093.00452", "2349.31814", "2637.02046"}));
  EXPECT_EQ(grid.Col(), 1);
  EXPECT_EQ(grid.backColorAt(kRowMarker, 1), Colour::white());
  EXPECT_EQ(grid.backColorAt(kRowMarker, 2), Colour::activeTitleBar());
  EXPECT_EQ(grid.backColorAt(kRowMarker, 4), Colour{});
}

// With D 4 current (column 2), the new note takes column 2 and D 4 moves to column 3. The current
// column stays at 2.
TEST_F(TrackGridTest, InsertWithTheLastColumnCurrentTakesItsPlace) {
  putPitch(52);
  putPitch(54);
  entry.mode = EntryMode::Insert;
  putPitch(56);  // D 4 is current: E 4 takes its place
  EXPECT_EQ(row(kRowName), (std::vector<std::string>{"Clef", "C 4", "E 4", "D 4"}));
  EXPECT_EQ(grid.Col(), 2);
}

TEST_F(TrackGridTest, InsertWithTheClefCurrentGoesBehindTheClef) {
  putPitch(52);
  entry.mode = EntryMode::Insert;
  grid.setCol(0);
  // With the clef current, the note goes to column 1. The clef keeps its picture and its width of
  // 620.
  putPitch(54);
  EXPECT_EQ(row(kRowName), (std::vector<std::string>{"Clef", "D 4", "C 4"}));
  EXPECT_EQ(grid.pictureAt(kRowPicture, 0), staffNotePicture(0, 1));
  EXPECT_EQ(grid.ColWidth(0), 620);
  EXPECT_EQ(grid.Col(), 1);

  // A grid holding only the clef behaves the same: Insert with the clef current gives column 1.
  Grid only{"only", Grid::Design{}};
  putColumn(only, 1, kClefIndex, NoteEntryState{}, ColumnTexts{});
  entry.mode = EntryMode::Insert;
  putColumn(only, 30, 30, entry, ColumnTexts{});
  EXPECT_EQ(only.Cols(), 2);
  EXPECT_EQ(only.textAt(kRowName, 0), "Clef");
  EXPECT_EQ(only.textAt(kRowName, 1), "D 2");
}

TEST_F(TrackGridTest, IndexOrPictureOutsideTheTablePutsNothing) {
  const struct {
    int pictureNo, noteNo, noteType;
  } cases[] = {{1, 0, 3}, {1, 95, 3}, {1, 99, 3}, {89, 89, 3}, {0, 5, 3}, {5, 5, 0}, {5, 5, 7}, {2, -1, 3}};
  for (const auto& c : cases) {
    entry.noteType = c.noteType;
    put(c.pictureNo, c.noteNo);
    EXPECT_EQ(grid.Cols(), 1) << c.pictureNo << " " << c.noteNo << " " << c.noteType;
  }
}

TEST_F(TrackGridTest, ManyColumnsAppendAndInsertInOrder) {
  // Indices 1 to 88 are appended in a cycle, so column c (c ≥ 1) holds index 1 + (c - 1) % 88.
  for (int i = 0; i < 20000; ++i) putPitch(1 + i % 88);
  entry.mode = EntryMode::Insert;
  grid.setCol(1);
  putPitch(88);
  // 20002 columns: the clef, 20000 appended notes and 1 inserted note. Column 2 now holds the
  // first appended note, index 1, and the last column holds index 1 + 19999 % 88 = 24.
  EXPECT_EQ(grid.Cols(), 20002);
  EXPECT_EQ(grid.textAt(kRowName, 1), "C 7");
  EXPECT_EQ(grid.textAt(kRowName, 2), "A -1");
  EXPECT_EQ(grid.textAt(kRowName, 20001), noteTable().names[1 + 19999 % 88]);
}

}  // namespace
}  // namespace quaverly
