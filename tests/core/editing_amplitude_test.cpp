/*
 * Checks the default-amplitude box and the amplitude slider. Enter or leaving the box commits the
 * typed text, which is clamped to 0..16000 and rounded for the slider. The committed text, or a
 * text typed but not yet committed, goes into the next note put. The fixture counts the slider's
 * Change signals, so a test can tell a commit that moves the slider from one that leaves it at 70.
 * commitAmplitude is also checked on its own for the slider value it derives.
 */
#include <gtest/gtest.h>

#include <string>

#include "application/editing/amplitude.h"
#include "editing_fixture.h"

namespace quaverly::testing {
namespace {

class Amplitude : public EditingFixture {
 protected:
  void SetUp() override {
    EditingFixture::SetUp();
    sliderChanges = 0;
    sliderListener = form->amplitudeSlider.Change.connect([this] { ++sliderChanges; });
  }
  void typeAndPressEnter(const std::string& text) {
    type(form->defaultAmplitudeBox, text);
    // Key code 13 is Enter (carriage return), the key that commits.
    form->defaultAmplitudeBox.userKeyPress(13);
  }
  int sliderChanges = 0;
  Connection sliderListener;
};

// Non-numbers and an empty box commit 0, and a leading number is read up to the first junk, so
// 12abc gives 12. Halves go to the even neighbour: 70.5 leaves the slider at 70 with no change,
// while 71.5 gives 72.
TEST_F(Amplitude, EnterCommitsTheBoxWithinZeroTo16000) {
  struct Case {
    const char* typed;
    const char* box;  // after the commit
    int slider;
    int sliderChanges;  // with the slider at 70 before
  };
  const Case cases[] = {
      {"250", "250", 250, 1},
      {"-5", "0", 0, 1},
      {"20000", "16000", 16000, 1},
      {"loud", "0", 0, 1},
      {"70.6", "71", 71, 1},
      {"70.4", "70.4", 70, 0},  // the slider stays, so the box keeps the fraction
      {"70.5", "70.5", 70, 0},  // halves go to the even neighbour
      {"71.5", "72", 72, 1},
      {"12abc", "12", 12, 1},
      {"  3.5e2 units", "350", 350, 1},
      {"070", "70", 70, 0},
      {"", "0", 0, 1},
      {"16000.4", "16000", 16000, 1},
      {"-0.4", "0", 0, 1},
      {"1e400", "16000", 16000, 1},  // beyond the double range
  };
  for (const Case& c : cases) {
    // SetUp runs again on the same fixture, so each case starts with the slider at 70 and a change
    // count of zero.
    SetUp();
    ASSERT_EQ(form->amplitudeSlider.Value(), 70);
    typeAndPressEnter(c.typed);
    EXPECT_EQ(form->defaultAmplitudeBox.Text(), c.box) << '"' << c.typed << '"';
    EXPECT_EQ(form->amplitudeSlider.Value(), c.slider) << '"' << c.typed << '"';
    EXPECT_EQ(sliderChanges, c.sliderChanges) << '"' << c.typed << '"';
  }
}

TEST_F(Amplitude, LeavingTheBoxCommitsAndOtherKeysDoNot) {
  type(form->defaultAmplitudeBox, "300x");
  form->defaultAmplitudeBox.userKeyPress('a');
  EXPECT_EQ(form->defaultAmplitudeBox.Text(), "300x");
  EXPECT_EQ(form->amplitudeSlider.Value(), 70);
  form->defaultAmplitudeBox.userLostFocus();
  EXPECT_EQ(form->defaultAmplitudeBox.Text(), "300");
  EXPECT_EQ(form->amplitudeSlider.Value(), 300);
}

TEST_F(Amplitude, CommittedValueGoesIntoTheNextNoteAndNotIntoEarlierOnes) {
  put("A 1");
  typeAndPressEnter("250");
  put("B 1");
  EXPECT_EQ(grid(1).textAt(kRowAmplitude, 1), "70");
  EXPECT_EQ(grid(1).textAt(kRowAmplitude, 2), "250");
}

TEST_F(Amplitude, TypedButUncommittedAmplitudeGoesIntoTheNextNote) {
  type(form->defaultAmplitudeBox, "300");
  put("A 1");  // a key of the keyboard picture takes no focus: no commit
  EXPECT_EQ(grid(1).textAt(kRowAmplitude, 1), "300");
  EXPECT_EQ(form->amplitudeSlider.Value(), 70);
  typeAndPressEnter("70.4");
  put("B 1");
  EXPECT_EQ(grid(1).textAt(kRowAmplitude, 2), "70.4");
}

TEST_F(Amplitude, SliderWritesItsValueIntoTheBoxUpToItsEnds) {
  // Min holds 16000 and Max holds 0, so the slider's top end is the loud one.
  EXPECT_EQ(form->amplitudeSlider.Min(), 16000);  // the top end
  EXPECT_EQ(form->amplitudeSlider.Max(), 0);
  struct Case {
    int moved;
    const char* box;
  };
  for (const Case& c : {Case{16000, "16000"}, Case{0, "0"}, Case{90, "90"}, Case{20000, "16000"}, Case{-1, "0"}}) {
    form->amplitudeSlider.userSetValue(c.moved);
    EXPECT_EQ(form->defaultAmplitudeBox.Text(), c.box) << c.moved;
  }
}

// Half-way values round to even for the slider: 0.5 gives 0, 1.5 gives 2 and 15999.5 gives 16000,
// while that text stays as typed.
TEST(AmplitudeCommit, SliderTakesTheClampedNumberRounded) {
  EXPECT_EQ(commitAmplitude("15999.5").sliderValue, 16000);
  EXPECT_EQ(commitAmplitude("15999.5").text, "15999.5");
  EXPECT_EQ(commitAmplitude("0.5").sliderValue, 0);
  EXPECT_EQ(commitAmplitude("1.5").sliderValue, 2);
}

}  // namespace
}  // namespace quaverly::testing
