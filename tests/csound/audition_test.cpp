// Notes sounded as they are entered, on a capturing output held to the pace
// of a device by letting frames through step by step.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <future>

#include "csound/audition.h"
#include "csound/message_log.h"
#include "sound_analysis.h"
#include "support/capture_output.h"

namespace quaverly::csound::testing {
namespace {

using quaverly::testing::CaptureOutput;

constexpr std::uint64_t kStep = 4800;  // a tenth of a second

class AuditionTest : public ::testing::Test {
 protected:
  void SetUp() override { output.nextAllowance = kStep; }

  // The sound of the next `frames` frames the audition gives.
  SoundBuffer next(std::uint64_t frames) {
    auto capture = output.last();
    const std::uint64_t from = capture->frames();
    capture->allow(from + frames);
    EXPECT_TRUE(capture->waitForFrames(from + frames));
    const std::vector<float> all = capture->copy();
    return {48000, 2, std::vector<float>(all.begin() + static_cast<std::ptrdiff_t>(from * 2), all.end())};
  }

  // Sounds the note; a note that starts Csound is waited for until the
  // output holds the first step, so that next() begins at a known frame.
  bool sound(AuditionNote note) {
    std::string whyNot;
    const std::size_t opened = output.opened();
    const bool ok = audition.sound(note, whyNot);
    EXPECT_TRUE(ok) << whyNot;
    if (ok && output.opened() > opened) {
      EXPECT_TRUE(output.last()->waitForFrames(kStep));
    }
    return ok;
  }

  CaptureOutput output;
  MessageLog log;
  Audition audition{output, &log};
};

TEST_F(AuditionTest, ANoteSoundsAtOnceWithItsPitchAndThenStops) {
  ASSERT_TRUE(sound({1, 0.25, "8000", "220", "0", "0", ""}));
  next(48000);
  // Csound is running; the next note is performed from the next block.
  ASSERT_TRUE(sound({1, 0.5, "8000", "440", "0", "0", ""}));
  const SoundBuffer heard = next(48000);
  EXPECT_GT(peakLevel(heard, 0, 0.005), 0.01);
  EXPECT_NEAR(strongestFrequencies(heard, 0.05, 0.45, 1).at(0), 440, 4.4);
  EXPECT_EQ(peakLevel(heard, 0.6, 1.0), 0.0);
  EXPECT_TRUE(audition.running());
}

TEST_F(AuditionTest, EachTrackSoundsWithItsOwnInstrument) {
  // Instrument 2 plays an octave above the note.
  audition.setOrchestra("sr = 48000\nksmps = 32\nnchnls = 2\n0dbfs = 1\n"
                        "instr 1\n  a1 poscil 0.3, p5\n  outs a1, a1\nendin\n"
                        "instr 2\n  a1 poscil 0.3, p5 * 2\n  outs a1, a1\nendin\n");
  ASSERT_TRUE(sound({2, 0.5, "70", "440", "0", "0", ""}));
  EXPECT_NEAR(strongestFrequencies(next(24000), 0.05, 0.45, 1).at(0), 880, 8.8);
  ASSERT_TRUE(sound({1, 0.5, "70", "440", "0", "0", ""}));
  EXPECT_NEAR(strongestFrequencies(next(24000), 0.05, 0.45, 1).at(0), 440, 4.4);
  EXPECT_EQ(output.opened(), 1u);
}

TEST_F(AuditionTest, ANewTrackGetsItsBuiltInVoice) {
  ASSERT_TRUE(sound({1, 0.25, "8000", "440", "0", "0", ""}));
  next(24000);
  ASSERT_TRUE(sound({7, 0.25, "8000", "220", "0", "0", ""}));
  EXPECT_NEAR(strongestFrequencies(next(24000), 0.02, 0.23, 1).at(0), 220, 2.2);
}

TEST_F(AuditionTest, FieldsThatAreNotNumbersSoundAsTheDefaultsAndAFrequencyThatIsNotSoundsNothing) {
  ASSERT_TRUE(sound({1, 0.5, "loud", "440", "soon", "late", "3 4 words 5\nline two"}));
  const SoundBuffer heard = next(48000);
  EXPECT_NEAR(decibels(peakLevel(heard, 0, 0.5)), decibels(70.0 / 32768), 1.0);
  ASSERT_TRUE(sound({1, 0.5, "8000", "high", "0", "0", ""}));
  EXPECT_EQ(peakLevel(next(24000), 0, 0.5), 0.0);
}

TEST_F(AuditionTest, StopLetsTheOutputGoAndTheNextNoteStartsAgain) {
  ASSERT_TRUE(sound({1, 0.1, "8000", "440", "0", "0", ""}));
  next(kStep);
  audition.stop();
  EXPECT_FALSE(audition.running());
  EXPECT_TRUE(output.last()->closed);
  ASSERT_TRUE(sound({1, 0.1, "8000", "440", "0", "0", ""}));
  EXPECT_EQ(output.opened(), 2u);
  EXPECT_GT(peakLevel(next(kStep), 0, 0.1), 0.05);
}

TEST_F(AuditionTest, WithNoOutputItSaysWhy) {
  output.refusal = "no sound output device was found";
  std::string whyNot;
  EXPECT_FALSE(audition.sound({1, 0.5, "8000", "440", "0", "0", ""}, whyNot));
  EXPECT_EQ(whyNot, "no sound output device was found");
  EXPECT_FALSE(audition.running());
}

TEST_F(AuditionTest, ABrokenOrchestraIsReportedWithCsoundsLines) {
  std::promise<std::string> reported;
  audition.setFailureHandler([&](const std::string& lines) { reported.set_value(lines); });
  audition.setOrchestra("instr 1\n  a1 oscilz p4, p5\nendin\n");
  ASSERT_TRUE(sound({1, 0.5, "8000", "440", "0", "0", ""}));
  std::future<std::string> lines = reported.get_future();
  ASSERT_EQ(lines.wait_for(std::chrono::minutes(1)), std::future_status::ready);
  EXPECT_THAT(lines.get(), ::testing::HasSubstr("oscilz"));
}

}  // namespace
}  // namespace quaverly::csound::testing
