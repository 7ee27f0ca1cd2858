// The rest buttons, and where entry goes when other tracks are selected.
#include <gtest/gtest.h>

#include <vector>

#include "entry_fixture.h"

namespace quaverly::testing {
namespace {

using Rests = EntryFixture;
using EntryTarget = EntryFixture;

// One rest button, the noteIndex it sets (89 to 94, past the 88 keys), its restLength and the
// column it must put; every rest's frequency text is "-1".
struct RestCase {
  Button MainWindow::*button;
  int noteIndex;
  double restLength;
  Column column;
};
// wholeRestButton to thirtySecondRestButton: whole to thirty-second.
const RestCase kRests[] = {
    {&MainWindow::wholeRestButton, 89, 4, {"1 R", staffRest(6), 727, "4", "-1"}},
    {&MainWindow::halfRestButton, 90, 2, {"1/2 R", staffRest(2), 547, "2", "-1"}},
    {&MainWindow::quarterRestButton, 91, 1, {"1/4 R", staffRest(3), 412, "1", "-1"}},
    {&MainWindow::eighthRestButton, 92, 0.5, {"1/8 R", staffRest(4), 412, "0.5", "-1"}},
    {&MainWindow::sixteenthRestButton, 93, 0.25, {"1/16 R", staffRest(5), 412, "0.25", "-1"}},
    {&MainWindow::thirtySecondRestButton, 94, 0.125, {"1/32 R", staffRest(1), 412, "0.125", "-1"}},
};

TEST_F(Rests, EveryRestKeepsItsOwnWidthAndLengthWhateverThePaletteSays) {
  // Each palette type is tried against every rest: the rest column ignores the palette, and
  // afterwards noteWidth and noteType are the palette's again, so the following A 1 gets that
  // type's picture, width and length.
  for (const PaletteType& type : kPaletteTypes) {
    (form.get()->*type.image).userClick();
    for (const RestCase& rest : kRests) {
      SCOPED_TRACE(::testing::Message() << "note type " << type.noteType << ", " << rest.column.name);
      (form.get()->*rest.button).userClick();
      EXPECT_EQ(lastColumn(1), rest.column);
      EXPECT_EQ(grid(1).Col(), grid(1).Cols() - 1);
      EXPECT_EQ(form->entry.noteIndex, rest.noteIndex);
      EXPECT_EQ(form->entry.restLength, rest.restLength);
      // The palette's choice is in force again for the next key.
      EXPECT_EQ(form->entry.noteWidth, type.width);
      EXPECT_EQ(form->entry.noteType, type.noteType);
      clickKey(kA1);
      EXPECT_EQ(lastColumn(1), (Column{"A 1", staffNotePicture(type.noteType, 25), type.width, type.length, "440"}));
    }
  }
}

TEST_F(Rests, TheRestColumnTakesTheDefaultBoxes) {
  // The rest column copies the four default boxes' texts as typed into the amplitude, attack,
  // release and other rows.
  form->defaultAmplitudeBox.setText("55");
  form->defaultAttackBox.setText("0.01");
  form->defaultReleaseBox.setText("0.2");
  form->defaultMiscBox.setText("p5 p6");
  form->putRest(NoteDuration::ThirtySecond);
  const int c = grid(1).Cols() - 1;
  EXPECT_EQ(grid(1).textAt(kRowAmplitude, c), "55");
  EXPECT_EQ(grid(1).textAt(kRowAttack, c), "0.01");
  EXPECT_EQ(grid(1).textAt(kRowRelease, c), "0.2");
  EXPECT_EQ(grid(1).textAt(kRowOther, c), "p5 p6");
}

TEST_F(Rests, InsertModeWithANoteCurrentPutsTheRestInItsPlace) {
  clickKey(kA1);
  form->chooseNoteType(NoteDuration::Whole);
  clickKey(kA3);  // a whole note
  clickKey(kA1);
  form->setEntryMode(EntryMode::Insert);
  grid(1).setCol(2);
  grid(1).setRow(kRowLength);  // the current row plays no part
  // The eighth rest goes into column 2 and pushes the whole-note A 3 and the last A 1 right, each
  // keeping its own width and length.
  form->putRest(NoteDuration::Eighth);
  EXPECT_EQ(names(1), (std::vector<std::string>{"Clef", "A 1", "1/8 R", "A 3", "A 1"}));
  EXPECT_EQ(grid(1).Col(), 2);
  EXPECT_EQ(columnAt(grid(1), 2), kRests[3].column);
  EXPECT_EQ(columnAt(grid(1), 1), (Column{"A 1", staffNotePicture(3, 25), 412, "1", "440"}));
  EXPECT_EQ(columnAt(grid(1), 3), (Column{"A 3", staffNotePicture(1, 49), 727, "4", "1760"}));
  EXPECT_EQ(columnAt(grid(1), 4), (Column{"A 1", staffNotePicture(1, 25), 727, "4", "440"}));
  // The whole note chosen before is still in force, so its width 727 is back after the rest.
  EXPECT_EQ(form->entry.noteWidth, 727);
}

TEST_F(Rests, InsertModeWithTheClefCurrentPutsTheRestBehindTheClef) {
  clickKey(kA1);
  form->setEntryMode(EntryMode::Insert);
  grid(1).setCol(0);
  form->putRest(NoteDuration::Whole);
  EXPECT_EQ(names(1), (std::vector<std::string>{"Clef", "1 R", "A 1"}));
  EXPECT_EQ(columnAt(grid(1), 0), kClefColumn);
  EXPECT_EQ(columnAt(grid(1), 1), kRests[0].column);
  EXPECT_EQ(columnAt(grid(1), 2), (Column{"A 1", staffNotePicture(3, 25), 412, "1", "440"}));
  EXPECT_EQ(grid(1).Col(), 1);
}

TEST_F(Rests, WhenNoColumnIsPutTheCurrentColumnKeepsItsPicture) {
  // A note type that names no picture list makes `note` put nothing; the
  // rest's picture must then not land on the Clef that is current.
  form->entry.noteType = 7;
  form->putRest(NoteDuration::Half);
  EXPECT_EQ(names(1), std::vector<std::string>{"Clef"});
  EXPECT_EQ(columnAt(grid(1), 0), kClefColumn);
  // The width held before the rest is put back: 412, the start-up quarter width, not the half
  // rest's 547.
  EXPECT_EQ(form->entry.noteWidth, 412);
}

TEST_F(Rests, WithNoTabLeftARestPutsNothingAndRestoresTheWidth) {
  // Choosing the half note makes 547 the width that must come back after the rest.
  form->chooseNoteType(NoteDuration::Half);
  form->deleteSelectedTrack();  // the scripted message box answers OK
  ASSERT_EQ(form->trackTabs.Count(), 0);
  form->putRest(NoteDuration::Whole);
  // The rest's index and length are still set although no grid takes the column.
  EXPECT_EQ(form->entry.noteIndex, 89);
  EXPECT_EQ(form->entry.restLength, 4);
  EXPECT_EQ(form->entry.noteWidth, 547);
  EXPECT_EQ(form->trackGrids.indices(), std::vector<int>{0});
  EXPECT_EQ(form->trackGrids.templateGrid().Cols(), 0);
}

TEST_F(EntryTarget, KeysAndRestsGoIntoTheSelectedTracksGrid) {
  // Tracks 12 and 123 beside track 1: the tabs read "Track 12" and "Track 123".
  form->lastTrack = 11;
  form->addTrack();
  form->lastTrack = 122;
  form->addTrack();
  ASSERT_EQ(tabs(), (std::vector<std::string>{"Track 1", "Track 12", "Track 123"}));

  struct Case {
    int tab, track;
  };
  for (const Case& c : {Case{2, 12}, Case{3, 123}}) {
    SCOPED_TRACE(::testing::Message() << "track " << c.track);
    // Tab 2 is track 12 and tab 3 is track 123; the key and the rest must land in that track's
    // grid, not in track 1's.
    selectTab(c.tab);
    clickKey(kA3);
    form->putRest(NoteDuration::Quarter);
    EXPECT_EQ(names(c.track), (std::vector<std::string>{"Clef", "A 3", "1/4 R"}));
    EXPECT_EQ(lastColumn(c.track), kRests[2].column);
  }
  EXPECT_EQ(names(1), std::vector<std::string>{"Clef"});
}

}  // namespace
}  // namespace quaverly::testing
