/*
 * Checks what a click on a column of a track grid does to the parameter panel: the Clef shows only
 * its name, a rest only its duration and a note all six rows, filled from the column. A click also
 * moves the highlight marker from the column in selCol to the clicked one. A click raised by any
 * grid works on the selected track, while a drag or a form with no tabs leaves the selection as it
 * was. The last two tests check readsAsRest and columnKind directly; these tell the Clef, a rest
 * and a note apart.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "application/editing/column_kind.h"
#include "editing_fixture.h"

namespace quaverly::testing {
namespace {

class Selection : public EditingFixture {
 protected:
  // Duration first, Misc last, as the panel shows them.
  std::array<Label*, 6> labels() {
    return {&form->durationLabel, &form->amplitudeLabel, &form->frequencyLabel, &form->attackLabel, &form->releaseLabel, &form->miscLabel};
  }
  std::array<TextBox*, 6> boxes() {
    return {&form->durationBox, &form->amplitudeBox, &form->frequencyBox, &form->attackBox, &form->releaseBox, &form->miscBox};
  }
  // Which of the six parameter rows (label and box alike) are shown.
  std::vector<bool> shownFields() {
    std::vector<bool> out;
    for (std::size_t i = 0; i < 6; ++i) {
      EXPECT_EQ(labels()[i]->Visible(), boxes()[i]->Visible()) << i;
      out.push_back(boxes()[i]->Visible());
    }
    return out;
  }
  std::vector<std::string> boxTexts() {
    std::vector<std::string> out;
    for (TextBox* box : boxes()) out.push_back(box->Text());
    return out;
  }
  // Clef, "C 4" with its own envelope, "1/8 R", "E 4".
  void putScore() {
    type(form->defaultAttackBox, "5");
    type(form->defaultReleaseBox, "9");
    type(form->defaultMiscBox, "legato\nsoft");
    put("C 4");
    put("1/8 R", 1, 0.5);
    type(form->defaultAttackBox, "0");
    put("E 4");
  }

  const std::vector<bool> kAll = std::vector<bool>(6, true);
  const std::vector<bool> kNone = std::vector<bool>(6, false);
  const std::vector<bool> kDurationOnly = {true, false, false, false, false, false};
};

TEST_F(Selection, ClefShowsItsNameAlone) {
  putScore();
  click(0);
  EXPECT_EQ(form->selectedNoteName.Caption(), "Clef");
  EXPECT_EQ(shownFields(), kNone);
  EXPECT_TRUE(form->noteLabel.Visible());
  EXPECT_TRUE(form->selectedNoteName.Visible());
  EXPECT_EQ(form->selCol, 0);
  EXPECT_EQ(marker(0), kHighlight);
  EXPECT_EQ(marker(1), kWhite);  // selCol was 1 after start-up
  // The Clef stays the clef: the panel's own write-back stores nothing there.
  for (int r = kRowMarker; r <= kRowOther; ++r) EXPECT_EQ(grid(1).textAt(r, 0), "") << r;
  EXPECT_EQ(grid(1).Row(), kRowMarker);
  EXPECT_EQ(grid(1).Col(), 0);
}

TEST_F(Selection, RestShowsItsDurationAndHiddenBoxesKeepTheirTexts) {
  putScore();
  click(1);
  // The texts that the note left in the boxes, so the test can show that clicking the rest changes
  // only the duration box.
  const std::vector<std::string> noteTexts = boxTexts();
  click(2);
  EXPECT_EQ(form->selectedNoteName.Caption(), "1/8 R");
  EXPECT_EQ(shownFields(), kDurationOnly);
  EXPECT_EQ(form->durationBox.Text(), "0.5");
  std::vector<std::string> expected = noteTexts;
  expected[0] = "0.5";
  EXPECT_EQ(boxTexts(), expected);
  // The click changed no column: the rest still has length 0.5 and amplitude 70.
  EXPECT_EQ(row(kRowLength), (std::vector<std::string>{"", "1", "0.5", "1"}));
  EXPECT_EQ(row(kRowAmplitude), (std::vector<std::string>{"", "70", "70", "70"}));
}

TEST_F(Selection, NoteShowsEveryParameterAndMovesTheHighlight) {
  putScore();
  click(3);
  click(1);
  EXPECT_EQ(form->selectedNoteName.Caption(), "C 4");
  EXPECT_EQ(shownFields(), kAll);
  const std::string frequency = grid(1).textAt(kRowFrequency, 1);
  EXPECT_NE(frequency, "");
  EXPECT_EQ(boxTexts(), (std::vector<std::string>{"1", "70", frequency, "5", "9", "legato\nsoft"}));
  EXPECT_EQ(form->selCol, 1);
  EXPECT_EQ(marker(3), kWhite);
  EXPECT_EQ(marker(1), kHighlight);
  // Column 2 never carried the highlight, so its marker has no colour at all.
  EXPECT_EQ(marker(2), kNeverSelected);
  EXPECT_EQ(grid(1).Row(), kRowMarker);
  EXPECT_EQ(grid(1).Col(), 1);
  EXPECT_EQ(grid(1).ColSel(), 1);
  // Filling the boxes wrote back what was read: the column is unchanged.
  EXPECT_EQ(grid(1).textAt(kRowOther, 1), "legato\nsoft");
  // Filling the boxes for column 1 wrote nothing into column 3, which keeps attack 0.
  EXPECT_EQ(grid(1).textAt(kRowAttack, 3), "0");
}

TEST_F(Selection, PanelFollowsTheKindOfEachClickedColumn) {
  putScore();
  struct Step {
    int col;
    std::vector<bool> shown;
  };
  const std::vector<Step> steps = {{0, kNone}, {2, kDurationOnly}, {0, kNone}, {3, kAll}, {2, kDurationOnly}, {1, kAll}};
  for (const Step& step : steps) {
    click(step.col);
    EXPECT_EQ(shownFields(), step.shown) << "column " << step.col;
    EXPECT_EQ(form->selectedNoteName.Caption(), grid(1).textAt(kRowName, step.col));
  }
}

TEST_F(Selection, SelColBeyondTheLastColumnIsSkipped) {
  putScore();
  // 5 is past the last column, 3, so no marker is whitened and only column 2 ends up coloured.
  form->selCol = 5;  // as a removal can leave it
  click(2);
  EXPECT_EQ(form->selCol, 2);
  for (int c = 0; c < grid(1).Cols(); ++c)
    EXPECT_EQ(marker(c), c == 2 ? kHighlight : kNeverSelected) << c;
}

TEST_F(Selection, DragOverSeveralColumnsChangesNothing) {
  putScore();
  click(1);
  const std::vector<std::string> texts = boxTexts();
  // A drag in either direction keeps selCol, the caption, the boxes and the highlight on column 1,
  // and column 3 gets no marker.
  for (const auto& [from, to] : {std::pair{1, 3}, std::pair{3, 0}}) {
    grid(1).userDrag(kRowName, from, to);
    EXPECT_EQ(form->selCol, 1);
    EXPECT_EQ(form->selectedNoteName.Caption(), "C 4");
    EXPECT_EQ(boxTexts(), texts);
    EXPECT_EQ(shownFields(), kAll);
    EXPECT_EQ(marker(1), kHighlight);
    EXPECT_EQ(marker(from == 1 ? to : from), kNeverSelected);
  }
}

TEST_F(Selection, HighlightInAnotherTrackStaysThere) {
  putScore();
  click(3);
  form->addTrack();
  for (const char* name : {"A 1", "B 1", "C 2", "D 2"}) put(name, 2);
  selectTab(2);
  click(1, 2);
  EXPECT_EQ(marker(3, 2), kWhite);
  EXPECT_EQ(marker(1, 2), kHighlight);
  EXPECT_EQ(marker(3, 1), kHighlight);
  EXPECT_EQ(form->selectedNoteName.Caption(), "A 1");
}

TEST_F(Selection, ClickWorksOnTheSelectedTrackWhicheverGridRaisedIt) {
  putScore();
  form->addTrack();
  put("A 1", 2);
  // Moving grid 1's current column to 2 decides what the click selects, because the click is read
  // from the selected track.
  grid(1).setCol(2);
  click(1, 2);  // grid 2 raises the click; track 1 is selected
  EXPECT_EQ(form->selectedNoteName.Caption(), "1/8 R");
  EXPECT_EQ(marker(2, 1), kHighlight);
  EXPECT_EQ(marker(1, 2), kNeverSelected);
}

TEST_F(Selection, NoTabLeftIsHarmless) {
  putScore();
  form->deleteSelectedTrack();
  ASSERT_EQ(form->trackTabs.Count(), 0);
  // With every tab gone, a click, typing and the Delete key must do nothing: the caption is empty
  // and selCol keeps its value.
  form->selectClickedColumn();
  type(form->durationBox, "3");
  form->pressGridKey(46);
  EXPECT_EQ(form->selectedNoteName.Caption(), "");
  EXPECT_EQ(form->selCol, 1);
}

// A frequency counts as a rest when its whole text, spaces aside, reads as a number that rounds to
// -1 with halves going to even. So -0.6 and -1.4 are rests, -0.5 and -1.5 are not, and trailing
// text as in -1abc spoils it.
TEST(ColumnKind, RestIsAFrequencyThatRoundsToMinusOne) {
  struct Case {
    const char* frequency;
    bool rest;
  };
  const Case cases[] = {
      {"-1", true},       {"-1.0", true},     {" -1 ", true},   {"-0.6", true},   {"-1.5", false},
      {"-0.5", false},    {"-1.4", true},     {"440", false},   {"", false},      {"abc", false},
      {"-1abc", false},   {"-1e0", true},     {"-65537", false},  // must not wrap to -1 in 16 bits
      {"65535", false},   {"-1e300", false},  {"1", false},
  };
  for (const Case& c : cases) EXPECT_EQ(readsAsRest(c.frequency), c.rest) << '"' << c.frequency << '"';
}

// The name "Clef" decides first; for other columns the frequency tells a rest from a note.
TEST(ColumnKind, KindsOfColumn) {
  Grid grid{"g"};
  grid.setCols(3);
  grid.setTextAt(kRowName, 0, "Clef");
  grid.setTextAt(kRowFrequency, 0, "-1");  // the name decides first
  grid.setTextAt(kRowFrequency, 1, "-1");
  grid.setTextAt(kRowFrequency, 2, "440");
  EXPECT_EQ(columnKind(grid, 0), ColumnKind::Clef);
  EXPECT_EQ(columnKind(grid, 1), ColumnKind::Rest);
  EXPECT_EQ(columnKind(grid, 2), ColumnKind::Note);
}

}  // namespace
}  // namespace quaverly::testing
