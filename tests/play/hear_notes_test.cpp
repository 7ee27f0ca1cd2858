// "Hear notes as they are entered": silent until chosen, then each key
// click sounds its note with the selected track's instrument.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "play_fixture.h"
#include "sound_analysis.h"

namespace quaverly::play::testing {
namespace {

using ::testing::HasSubstr;
using csound::testing::peakLevel;
using csound::testing::strongestFrequencies;

class HearNotesTest : public PlayTest {
 protected:
  // The next tenth of a second of what the output is given, a step at a time as a device takes it.
  csound::SoundBuffer nextSound(std::uint64_t frames) {
    auto capture = output.last();
    const std::uint64_t from = capture->frames();
    capture->allow(from + frames);
    EXPECT_TRUE(capture->waitForFrames(from + frames));
    const std::vector<float> all = capture->copy();
    return {48000, 2, std::vector<float>(all.begin() + static_cast<std::ptrdiff_t>(from * 2), all.end())};
  }
};

TEST_F(HearNotesTest, TheWindowIsSilentUntilItIsChosen) {
  clickKey(kA1);
  clickKey(kC2);
  EXPECT_EQ(form->trackGrids(1).Cols(), 3);
  EXPECT_EQ(output.opened(), 0u);
}

TEST_F(HearNotesTest, AKeyClickSoundsItsNoteAtOnce) {
  output.nextAllowance = 4800;
  action("hearNotesAction")->setChecked(true);
  ASSERT_EQ(output.opened(), 1u);  // Csound is ready before the first note
  ASSERT_TRUE(output.last()->waitForFrames(4800));
  clickKey(kA1);
  EXPECT_EQ(output.opened(), 1u);
  EXPECT_EQ(form->trackGrids(1).Cols(), 2);  // the note is entered as ever
  const csound::SoundBuffer sound = nextSound(24000);
  EXPECT_GT(peakLevel(sound, 0, 0.005), 0.0);  // from the next block on (the default amplitude, 70, is soft)
  EXPECT_NEAR(strongestFrequencies(sound, 0, 0.5, 1).at(0), 440, 4.4);

  // Turned off, the output is let go and clicks are silent again.
  action("hearNotesAction")->setChecked(false);
  EXPECT_TRUE(output.last()->closed);
  clickKey(kC2);
  EXPECT_EQ(output.opened(), 1u);
}

TEST_F(HearNotesTest, TheNoteSoundsWithTheSelectedTracksInstrument) {
  const std::string orchestra = folder.file("octave.orc");
  quaverly::testing::writeBytes(orchestra,
                                "sr = 48000\nksmps = 32\nnchnls = 2\n0dbfs = 1\n"
                                "instr 1\n  a1 poscil 0.3, p5\n  outs a1, a1\nendin\n"
                                "instr 2\n  a1 poscil 0.3, p5 * 2\n  outs a1, a1\nendin\n");
  ports.files.answers.push_back(orchestra);
  action("orchestraAction")->trigger();
  form->addTrack();  // track 2
  form->trackTabs.userSelect(2);
  ASSERT_EQ(form->tracks.selectedNumber(), 2);

  output.nextAllowance = 4800;
  action("hearNotesAction")->setChecked(true);
  clickKey(kA1);
  EXPECT_NEAR(strongestFrequencies(nextSound(24000), 0, 0.5, 1).at(0), 880, 8.8);
}

TEST_F(HearNotesTest, WithNoSoundDeviceItSaysSoAndTurnsItselfOff) {
  output.refusal = "no sound output device was found";
  action("hearNotesAction")->setChecked(true);
  ASSERT_EQ(ports.messages.shown.size(), 1u);
  EXPECT_THAT(ports.messages.shown[0].text, HasSubstr("no sound output device was found"));
  EXPECT_FALSE(action("hearNotesAction")->isChecked());
  clickKey(kA1);
  EXPECT_EQ(form->trackGrids(1).Cols(), 2);
  EXPECT_EQ(ports.messages.shown.size(), 1u);
}

}  // namespace
}  // namespace quaverly::play::testing
