// The keyboard picture and the note-type palette, driven as the user does:
// pointer moves and clicks on the models of keyboard to thirtySecondNotePicture.
#include <gtest/gtest.h>

#include <vector>

#include "entry_fixture.h"
#include "model/number_text.h"

namespace quaverly::testing {
namespace {

using Keyboard = EntryFixture;
using Palette = EntryFixture;

// Without a prior move the click uses the position held since start-up, which falls on key 1; the
// note takes the start-up quarter type (width 412, length "1"), and the new column becomes
// current.
TEST_F(Keyboard, AClickBeforeAnyPointerMoveGivesTheLowestKey) {
  form->keyboard.userClick();
  EXPECT_EQ(form->entry.noteIndex, 1);
  EXPECT_EQ(names(1), (std::vector<std::string>{"Clef", "A -1"}));
  EXPECT_EQ(lastColumn(1), (Column{"A -1", staffNotePicture(3, 1), 412, "1", "110"}));
  EXPECT_EQ(grid(1).Col(), 1);
}

// Positions are stored exactly as given, with no clamping to the keyboard area, and a move never
// enters a note or changes noteIndex, whatever its button and shift arguments.
TEST_F(Keyboard, PointerMovesOnlyStoreThePosition) {
  form->keyboard.userMouseMove(1, 0, 6400, 1300);
  form->keyboard.userMouseMove(0, 3, -12.5f, 99999);  // any buttons and shift keys
  EXPECT_EQ(form->mouseX, -12.5f);
  EXPECT_EQ(form->mouseY, 99999.0f);
  EXPECT_EQ(names(1), std::vector<std::string>{"Clef"});
  EXPECT_EQ(form->entry.noteIndex, 0);
}

TEST_F(Keyboard, AClickPutsTheKeyUnderTheLastPointerPosition) {
  struct Case {
    float x, y;
    int key;
  };
  // Edges read off these cases: the zone line is at Y 1005 (1004.9 is upper, 1005 lower); at the
  // left end the upper zone changes key at X 180 and 331, the lower at 241; points left of the
  // area give key 1, right of it 88, above it use the upper zone and below it the lower.
  const Case cases[] = {
      {179, 0, 1},        {180, 0, 2},          {330, 0, 2},          {331, 0, 3},     // upper zone, left end
      {180, 1005, 1},     {240, 1005, 1},       {241, 1005, 3},                        // lower zone, left end
      {600, 1004.9f, 5},  {600, 1005, 4},                                             // the zone line
      {2040, 500, 16},    {2040, 1300, 16},     {2250, 1300, 16},     {2250.5f, 1300, 18},
      {9200, 500, 70},    {9200, 1300, 71},                                            // "F# 5" above "G 5"
      {-1, 500, 1},       {-40000, 1300, 1},                                           // left of the area
      {11370, 500, 87},   {11370.5f, 1300, 88}, {50000, 500, 88},     {50000, 1300, 88},  // right of it
      {6450, -300, 50},   {6450, 2000, 49},                                            // above and below
  };
  // Counting from here lets the ASSERT stop the loop when a click fails to append exactly one
  // column, before lastColumn reads a column left by an earlier case.
  int cols = grid(1).Cols();
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "X = " << c.x << ", Y = " << c.y);
    form->keyboard.userMouseMove(0, 0, c.x, c.y);
    form->keyboard.userClick();
    EXPECT_EQ(form->entry.noteIndex, c.key);
    ASSERT_EQ(grid(1).Cols(), ++cols);
    EXPECT_EQ(grid(1).Col(), cols - 1);
    // The name is the note table's entry for the key, and the picture is that key's quarter-note
    // staff picture.
    EXPECT_EQ(lastColumn(1).name, noteTable().names[static_cast<std::size_t>(c.key)]);
    EXPECT_EQ(lastColumn(1).picture, staffNotePicture(3, c.key));
  }
}

TEST_F(Keyboard, RepeatedClicksWithoutAMoveRepeatTheKey) {
  clickKey(kA1);
  // This click reuses the position stored by clickKey, so the same key goes in again.
  form->keyboard.userClick();
  EXPECT_EQ(names(1), (std::vector<std::string>{"Clef", "A 1", "A 1"}));
}

TEST_F(Keyboard, EachNoteTypePutsItsPictureWidthAndLengthAndLeavesEarlierNotesAlone) {
  // Each type is chosen before its own A 1, so columns 1 to 6 hold types 1 to 6 in order, and
  // later choices must not rewrite earlier columns.
  for (const PaletteType& p : kPaletteTypes) {
    (form.get()->*p.image).userClick();
    clickKey(kA1);
  }
  for (int i = 0; i < 6; ++i) {
    const PaletteType& p = kPaletteTypes[i];
    EXPECT_EQ(columnAt(grid(1), i + 1), (Column{"A 1", staffNotePicture(p.noteType, 25), p.width, p.length, "440"}))
        << "note type " << p.noteType;
  }
}

TEST_F(Palette, ShowsExactlyTheClickedTypeSelectedAndSetsItsValues) {
  // Faces per picture in kPaletteTypes order; each selected face is one more than its unselected
  // one, e.g. 9 and 10 for the quarter note.
  const int unselected[] = {3, 5, 9, 11, 1, 7};
  const int selected[] = {4, 6, 10, 12, 2, 8};
  // Each type twice: a click on the selected picture changes nothing.
  for (int round = 0; round < 2; ++round)
    for (int i = 0; i < 6; ++i) {
      const PaletteType& p = kPaletteTypes[i];
      // The second click on the same picture must leave all six faces and the entry values as the
      // first click set them.
      for (int repeat = 0; repeat < 2; ++repeat) {
        SCOPED_TRACE(::testing::Message() << "note type " << p.noteType << ", click " << repeat + 1);
        (form.get()->*p.image).userClick();
        for (int j = 0; j < 6; ++j)
          EXPECT_EQ((form.get()->*kPaletteTypes[j].image).picture(),
                    listPicture(PictureList::PaletteFaces, j == i ? selected[j] : unselected[j]));
        EXPECT_EQ(form->entry.noteType, p.noteType);
        EXPECT_EQ(form->entry.noteWidth, p.width);
        EXPECT_EQ(numberText(form->entry.noteLength), p.length);
      }
    }
  // Choosing a type puts nothing.
  EXPECT_EQ(names(1), std::vector<std::string>{"Clef"});
}

TEST_F(Palette, StartUpShowsTheQuarterNoteSelected) {
  form->chooseNoteType(NoteDuration::Whole);
  // newScore brings the palette back to the quarter note although the whole note was chosen last.
  form->newScore();
  const int faces[] = {3, 5, 10, 11, 1, 7};
  for (int j = 0; j < 6; ++j)
    EXPECT_EQ((form.get()->*kPaletteTypes[j].image).picture(), listPicture(PictureList::PaletteFaces, faces[j]));
}

TEST_F(Keyboard, InsertModeWithANoteCurrentPutsTheKeyInItsPlace) {
  clickKey(kA1);
  clickKey(kA1);
  form->chooseNoteType(NoteDuration::Whole);
  clickKey(kA1);  // a whole note last
  form->chooseNoteType(NoteDuration::Quarter);
  form->setEntryMode(EntryMode::Insert);
  // Column 2 is the second A 1; the A 3 goes there and pushes the later two columns right, and
  // column 4 keeps its whole-note width 727 and length "4".
  grid(1).setCol(2);
  clickKey(kA3);
  EXPECT_EQ(names(1), (std::vector<std::string>{"Clef", "A 1", "A 3", "A 1", "A 1"}));
  EXPECT_EQ(grid(1).Col(), 2);
  EXPECT_EQ(columnAt(grid(1), 2), (Column{"A 3", staffNotePicture(3, 49), 412, "1", "1760"}));
  EXPECT_EQ(columnAt(grid(1), 4), (Column{"A 1", staffNotePicture(1, 25), 727, "4", "440"}));
}

TEST_F(Keyboard, InsertModeWithTheClefCurrentPutsTheKeyBehindTheClef) {
  clickKey(kA1);
  form->setEntryMode(EntryMode::Insert);
  // The key goes to column 1, leaving the clef column at 0 as it was.
  grid(1).setCol(0);
  clickKey(kA3);
  EXPECT_EQ(names(1), (std::vector<std::string>{"Clef", "A 3", "A 1"}));
  EXPECT_EQ(columnAt(grid(1), 0), kClefColumn);
  EXPECT_EQ(grid(1).Col(), 1);
}

TEST_F(Keyboard, WithNoTabLeftAClickPutsNothing) {
  form->deleteSelectedTrack();  // the scripted message box answers OK
  ASSERT_EQ(form->trackTabs.Count(), 0);
  clickKey(kA3);
  // The key under the pointer is still worked out (49 for kA3), but no column goes anywhere, not
  // even into the template grid at index 0.
  EXPECT_EQ(form->entry.noteIndex, 49);
  EXPECT_EQ(form->trackGrids.indices(), std::vector<int>{0});
  EXPECT_EQ(form->trackGrids.templateGrid().Cols(), 0);
}

}  // namespace
}  // namespace quaverly::testing
