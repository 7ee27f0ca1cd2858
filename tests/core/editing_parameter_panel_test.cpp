#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "editing_fixture.h"

namespace quaverly::testing {
namespace {

class WriteBack : public EditingFixture {
 protected:
  void SetUp() override {
    EditingFixture::SetUp();
    put("C 4");
    put("D 4");
    put("E 4");
  }
  // Rows 3 to 8 of a column: length, amplitude, frequency, attack, release, other.
  std::vector<std::string> parameters(int col, int track = 1) {
    std::vector<std::string> out;
    for (int r = kRowLength; r <= kRowOther; ++r) out.push_back(grid(track).textAt(r, col));
    return out;
  }
};

TEST_F(WriteBack, EveryBoxWritesItsOwnRowOfTheSelectedNoteAtOnce) {
  const std::vector<std::string> neighbour = parameters(1);
  click(2);
  const std::pair<TextBox*, int> boxes[] = {{&form->durationBox, kRowLength},    {&form->amplitudeBox, kRowAmplitude},
                                            {&form->frequencyBox, kRowFrequency}, {&form->attackBox, kRowAttack},
                                            {&form->releaseBox, kRowRelease},   {&form->miscBox, kRowOther}};
  std::vector<std::string> expected = parameters(2);
  for (const auto& [box, r] : boxes) {
    const std::string typed = "typed " + std::to_string(r);
    type(*box, typed);
    expected[static_cast<std::size_t>(r - kRowLength)] = typed;
    EXPECT_EQ(parameters(2), expected) << box->name();
    EXPECT_EQ(grid(1).Row(), r) << box->name();
    EXPECT_EQ(grid(1).Col(), 2) << box->name();
  }
  EXPECT_EQ(parameters(1), neighbour);
  EXPECT_EQ(grid(1).textAt(kRowName, 2), "D 4");
}

TEST_F(WriteBack, TextsAreStoredUnchanged) {
  click(1);
  type(form->durationBox, "2");
  EXPECT_EQ(grid(1).textAt(kRowLength, 1), "2");
  type(form->amplitudeBox, "");
  EXPECT_EQ(grid(1).textAt(kRowAmplitude, 1), "");
  type(form->miscBox, "first line\r\nsecond line");
  EXPECT_EQ(grid(1).textAt(kRowOther, 1), "first line\r\nsecond line");
  type(form->durationBox, " 0,5 beats");  // no number check, no conversion
  EXPECT_EQ(grid(1).textAt(kRowLength, 1), " 0,5 beats");
}

TEST_F(WriteBack, FrequencyMinusOneMakesARestAtTheNextSelection) {
  click(3);
  type(form->frequencyBox, "-1");
  EXPECT_TRUE(form->amplitudeBox.Visible());  // the panel is not refreshed by typing
  click(1);
  click(3);
  EXPECT_TRUE(form->durationBox.Visible());
  for (TextBox* box : {&form->amplitudeBox, &form->frequencyBox, &form->attackBox, &form->releaseBox, &form->miscBox})
    EXPECT_FALSE(box->Visible()) << box->name();
}

TEST_F(WriteBack, NothingLandsInTheClefColumn) {
  // After start-up and New nothing is selected, and the current column of
  // track 1 is the Clef once it is the only column.
  form->newScore();
  ASSERT_EQ(grid(1).Col(), 0);
  for (TextBox* box : {&form->durationBox, &form->amplitudeBox, &form->frequencyBox, &form->attackBox, &form->releaseBox, &form->miscBox})
    type(*box, "typed");
  for (int r = kRowMarker; r <= kRowOther; ++r) EXPECT_EQ(grid(1).textAt(r, 0), "") << r;
  EXPECT_EQ(grid(1).textAt(kRowName, 0), "Clef");

  // The same after the Clef itself was clicked.
  put("C 4");
  click(0);
  type(form->durationBox, "4");
  EXPECT_EQ(grid(1).textAt(kRowLength, 0), "");
  EXPECT_EQ(grid(1).textAt(kRowLength, 1), "1");
}

TEST_F(WriteBack, EditsGoToTheColSelColumnOfTheSelectedTrackAtThatMoment) {
  click(1);
  put("F 4");  // becomes the current column; the panel still shows "C 4"
  type(form->attackBox, "12");
  EXPECT_EQ(grid(1).textAt(kRowAttack, 4), "12");
  EXPECT_EQ(grid(1).textAt(kRowAttack, 1), "0");

  form->addTrack();
  put("A 1", 2);
  selectTab(2);
  type(form->releaseBox, "7");
  EXPECT_EQ(grid(2).textAt(kRowRelease, 1), "7");
  EXPECT_EQ(grid(1).textAt(kRowRelease, 4), "0");

  // A dragged range: the end where the drag stopped takes the text.
  selectTab(1);
  grid(1).userDrag(kRowName, 1, 3);
  type(form->releaseBox, "8");
  EXPECT_EQ(grid(1).textAt(kRowRelease, 3), "8");
  EXPECT_EQ(grid(1).textAt(kRowRelease, 1), "0");
}

}  // namespace
}  // namespace quaverly::testing
