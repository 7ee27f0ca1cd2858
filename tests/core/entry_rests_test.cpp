// The rest buttons, and where entry goes when other tracks are selected.
#include <gtest/gtest.h>

#include <vector>

#include "entry_fixture.h"

namespace quaverly::testing {
namespace {

using Rests = EntryFixture;
using EntryTarget = EntryFixture;

struct RestCase {
  Button Form1::*button;
  int noteIndex;
  double restLength;
  Column column;
};
// Command7 to Command12: whole to thirty-second.
const RestCase kRests[] = {
    {&Form1::Command7, 89, 4, {"1 R", rest1(6), 727, "4", "-1"}},
    {&Form1::Command8, 90, 2, {"1/2 R", rest1(2), 547, "2", "-1"}},
    {&Form1::Command9, 91, 1, {"1/4 R", rest1(3), 412, "1", "-1"}},
    {&Form1::Command10, 92, 0.5, {"1/8 R", rest1(4), 412, "0.5", "-1"}},
    {&Form1::Command11, 93, 0.25, {"1/16 R", rest1(5), 412, "0.25", "-1"}},
    {&Form1::Command12, 94, 0.125, {"1/32 R", rest1(1), 412, "0.125", "-1"}},
};

TEST_F(Rests, EveryRestKeepsItsOwnWidthAndLengthWhateverThePaletteSays) {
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
      EXPECT_EQ(lastColumn(1), (Column{"A 1", il1Picture(type.noteType, 25), type.width, type.length, "440"}));
    }
  }
}

TEST_F(Rests, TheRestColumnTakesTheDefaultBoxes) {
  form->Text10.setText("55");
  form->Text7.setText("0.01");
  form->Text8.setText("0.2");
  form->Text9.setText("p5 p6");
  form->Command12_Click();
  const int c = grid(1).Cols() - 1;
  EXPECT_EQ(grid(1).textAt(kRowAmplitude, c), "55");
  EXPECT_EQ(grid(1).textAt(kRowAttack, c), "0.01");
  EXPECT_EQ(grid(1).textAt(kRowRelease, c), "0.2");
  EXPECT_EQ(grid(1).textAt(kRowOther, c), "p5 p6");
}

TEST_F(Rests, InsertModeWithANoteCurrentPutsTheRestInItsPlace) {
  clickKey(kA1);
  form->Image2_Click();
  clickKey(kA3);  // a whole note
  clickKey(kA1);
  form->Command3_Click();
  grid(1).setCol(2);
  grid(1).setRow(kRowLength);  // the current row plays no part
  form->Command10_Click();
  EXPECT_EQ(names(1), (std::vector<std::string>{"Clef", "A 1", "1/8 R", "A 3", "A 1"}));
  EXPECT_EQ(grid(1).Col(), 2);
  EXPECT_EQ(columnAt(grid(1), 2), kRests[3].column);
  EXPECT_EQ(columnAt(grid(1), 1), (Column{"A 1", il1Picture(3, 25), 412, "1", "440"}));
  EXPECT_EQ(columnAt(grid(1), 3), (Column{"A 3", il1Picture(1, 49), 727, "4", "1760"}));
  EXPECT_EQ(columnAt(grid(1), 4), (Column{"A 1", il1Picture(1, 25), 727, "4", "440"}));
  EXPECT_EQ(form->entry.noteWidth, 727);
}

TEST_F(Rests, InsertModeWithTheClefCurrentPutsTheRestBehindTheClef) {
  clickKey(kA1);
  form->Command3_Click();
  grid(1).setCol(0);
  form->Command7_Click();
  EXPECT_EQ(names(1), (std::vector<std::string>{"Clef", "1 R", "A 1"}));
  EXPECT_EQ(columnAt(grid(1), 0), kClefColumn);
  EXPECT_EQ(columnAt(grid(1), 1), kRests[0].column);
  EXPECT_EQ(columnAt(grid(1), 2), (Column{"A 1", il1Picture(3, 25), 412, "1", "440"}));
  EXPECT_EQ(grid(1).Col(), 1);
}

TEST_F(Rests, WhenNoColumnIsPutTheCurrentColumnKeepsItsPicture) {
  // A note type that names no picture list makes `note` put nothing; the
  // rest's picture must then not land on the Clef that is current.
  form->entry.noteType = 7;
  form->Command8_Click();
  EXPECT_EQ(names(1), std::vector<std::string>{"Clef"});
  EXPECT_EQ(columnAt(grid(1), 0), kClefColumn);
  EXPECT_EQ(form->entry.noteWidth, 412);
}

TEST_F(Rests, WithNoTabLeftARestPutsNothingAndRestoresTheWidth) {
  form->Image3_Click();
  form->Command5_Click();  // the scripted message box answers OK
  ASSERT_EQ(form->TS1.Count(), 0);
  form->Command7_Click();
  EXPECT_EQ(form->entry.noteIndex, 89);
  EXPECT_EQ(form->entry.restLength, 4);
  EXPECT_EQ(form->entry.noteWidth, 547);
  EXPECT_EQ(form->MSF1.indices(), std::vector<int>{0});
  EXPECT_EQ(form->MSF1.templateGrid().Cols(), 0);
}

TEST_F(EntryTarget, KeysAndRestsGoIntoTheSelectedTracksGrid) {
  // Tracks 12 and 123 beside track 1: the tabs read "Track 12" and "Track 123".
  form->lastTrack = 11;
  form->Command4_Click();
  form->lastTrack = 122;
  form->Command4_Click();
  ASSERT_EQ(tabs(), (std::vector<std::string>{"Track 1", "Track 12", "Track 123"}));

  struct Case {
    int tab, track;
  };
  for (const Case& c : {Case{2, 12}, Case{3, 123}}) {
    SCOPED_TRACE(::testing::Message() << "track " << c.track);
    selectTab(c.tab);
    clickKey(kA3);
    form->Command9_Click();
    EXPECT_EQ(names(c.track), (std::vector<std::string>{"Clef", "A 3", "1/4 R"}));
    EXPECT_EQ(lastColumn(c.track), kRests[2].column);
  }
  EXPECT_EQ(names(1), std::vector<std::string>{"Clef"});
}

}  // namespace
}  // namespace quaverly::testing
