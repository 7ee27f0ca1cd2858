// Scores rendered by Csound with the built-in orchestra or the user's own,
// checked by analysing the samples.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "csound/message_log.h"
#include "csound/render.h"
#include "sound_analysis.h"

namespace quaverly::csound::testing {
namespace {

using ::testing::HasSubstr;

// `i` lines as Save writes them (the header and spacing do not matter to Csound).
std::string line(int track, double start, double length, const std::string& amplitude, double frequency,
                 const std::string& attack = "0", const std::string& release = "0", const std::string& other = "") {
  // std::to_string always prints six decimals, which are then trimmed of trailing zeros and then
  // of a bare point. For example, 0.5 goes from "0.500000" to "0.5", and 1 goes from "1.000000"
  // through "1." to "1".
  auto number = [](double v) {
    std::string s = std::to_string(v);
    s.erase(s.find_last_not_of('0') + 1);
    if (s.back() == '.') s.pop_back();
    return s;
  };
  // Fields run in this order: track after the `i`, start, length, amplitude, frequency, attack and
  // release, then a tab, the other text and CRLF. Amplitude, attack and release are taken as text
  // so that tests can pass words.
  return "i" + std::to_string(track) + "        " + number(start) + "  " + number(length) + "  " + amplitude +
         "    " + number(frequency) + "  " + attack + "  " + release + "\t" + other + "\r\n";
}

// Renders with the orchestra given, or the built-in one when it is nullopt, from time 0. A failed
// render is recorded as a non-fatal failure carrying the error text, and the buffer is still
// returned.
SoundBuffer render(const std::string& score, std::optional<std::string> orchestra = std::nullopt,
                   double rate = 48000) {
  SoundBuffer sound;
  MessageLog log;
  const RenderResult result = renderToMemory({score, std::move(orchestra), rate, 0}, sound, &log);
  EXPECT_TRUE(result.done()) << result.error;
  return sound;
}

// For example, 48000 frames at 48000 Hz give 1.0 s.
double seconds(const SoundBuffer& sound) { return static_cast<double>(sound.frames()) / sound.sampleRate; }

// `what` names the case in the test output.
struct LengthCase {
  const char* what;
  std::string score;
  double end;  // the last note's end plus its release
};

class RenderLength : public ::testing::TestWithParam<LengthCase> {};

TEST_P(RenderLength, IsTheLastNotesEndPlusItsRelease) {
  const SoundBuffer sound = render(GetParam().score);
  // A release of 0 is a ramp of a few milliseconds; Csound stops at a whole block.
  EXPECT_GE(seconds(sound), GetParam().end);
  // The 0.01 s of slack is 480 frames at 48000 Hz, room for the short default ramp and for Csound
  // finishing a whole block.
  EXPECT_LE(seconds(sound), GetParam().end + 0.01);
  // The release is heard: the sound goes on until shortly before the end.
  EXPECT_GT(peakLevel(sound, GetParam().end - 0.05, GetParam().end - 0.04), 1e-4);
}

// Each expected end is the latest note end plus its release. In the rest case, 2 + 0.5 + 0.25 =
// 2.75. In the second-track case, track 1 ends at 2 + 1 and track 2 at 0 + 3, both 3.0. In the
// last case, the first note's 1 + 2 = 3 beats the second's 1 + 1 = 2.
INSTANTIATE_TEST_SUITE_P(
    Scores, RenderLength,
    ::testing::Values(LengthCase{"one note", line(1, 0, 1, "8000", 440), 1.0},
                      LengthCase{"a release", line(1, 0, 1, "8000", 440, "0", "0.5"), 1.5},
                      LengthCase{"a rest, then a note with a release",
                                 line(1, 0, 1, "8000", 440) + line(1, 2, 0.5, "8000", 440, "0", "0.25"), 2.75},
                      LengthCase{"the second track ends last",
                                 line(1, 0, 2, "8000", 440, "0", "1") + line(2, 0, 3, "8000", 220), 3.0},
                      LengthCase{"an earlier note's release outlasts the last note",
                                 line(1, 0, 1, "8000", 440, "0", "2") + line(1, 1, 1, "8000", 220), 3.0}),
    [](const auto& info) {
      // Test names allow only letters, digits and underscores, so each other character becomes
      // '_': "one note" becomes "one_note".
      std::string name = info.param.what;
      for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
      return name;
    });

// The analysis window runs from 0.05 s to 0.95 s of each note, skipping the ramps at both ends;
// the tolerance is 1% of each frequency.
TEST(RenderPitch, EachNotesStrongestPeakIsWithinOnePercentOfItsFrequency) {
  // From the lowest to the highest key, each note a second long, a rest between.
  const std::vector<double> frequencies{110, 261.62557, 440, 1046.5023, 4186.009, 16744.03618};
  std::string score;
  // Note i starts at 2i seconds and lasts one second, leaving one silent second before the next.
  for (std::size_t i = 0; i < frequencies.size(); ++i) score += line(1, 2.0 * i, 1, "8000", frequencies[i]);
  const SoundBuffer sound = render(score);
  for (std::size_t i = 0; i < frequencies.size(); ++i) {
    const std::vector<double> peaks = strongestFrequencies(sound, 2.0 * i + 0.05, 2.0 * i + 0.95, 1);
    ASSERT_EQ(peaks.size(), 1u);
    EXPECT_NEAR(peaks[0], frequencies[i], 0.01 * frequencies[i]);
  }
}

// The two pitches differ by about half of 440, far more than the 3% under which
// strongestFrequencies merges peaks, so both are found.
TEST(RenderPitch, TwoTracksAtOnceGiveBothPitches) {
  const SoundBuffer sound = render(line(1, 0, 1, "8000", 440) + line(2, 0, 1, "8000", 659.25511));
  const std::vector<double> peaks = strongestFrequencies(sound, 0.05, 0.95, 2);
  ASSERT_EQ(peaks.size(), 2u);
  EXPECT_THAT(peaks, ::testing::UnorderedElementsAre(::testing::DoubleNear(440, 4.4),
                                                     ::testing::DoubleNear(659.25511, 6.6)));
}

// Checking starts at 1.02 s, leaving 20 ms for the default release ramp; after that, exactly zero
// is required.
TEST(RenderLevel, RestsAreSilent) {
  // Notes at 0 and 3; the rest between them lies from 1 (plus the short release) to 3.
  const SoundBuffer sound = render(line(1, 0, 1, "16000", 440) + line(1, 3, 1, "16000", 440));
  EXPECT_GT(peakLevel(sound, 0.1, 0.9), 0.1);
  EXPECT_EQ(peakLevel(sound, 1.02, 3.0), 0.0);
  EXPECT_GT(peakLevel(sound, 3.1, 3.9), 0.1);
}

// Half full scale is 0.5, and decibels(0.5) = 20·log10(0.5) ≈ -6.02.
TEST(RenderLevel, AmplitudeSixteenThousandPeaksNearHalfFullScale) {
  const SoundBuffer sound = render(line(1, 0, 1, "16000", 440));
  EXPECT_NEAR(decibels(peakLevel(sound, 0, 1)), -6.0, 1.0);
}

// A ratio of 16000/2000 = 8 would be about 18 dB on a linear scale; only 12 dB is required.
TEST(RenderLevel, AmplitudeSixteenThousandIsAtLeastTwelveDecibelsLouderThanTwoThousand) {
  const SoundBuffer sound = render(line(1, 0, 1, "16000", 440) + line(1, 2, 1, "2000", 440));
  EXPECT_GE(rmsDecibels(sound, 0.05, 0.95) - rmsDecibels(sound, 2.05, 2.95), 12.0);
}

// Four in-phase tones on 110 Hz add their peaks together, the hardest case for staying below full
// scale.
TEST(RenderLevel, NoSampleClipsWhenManyLoudTracksSoundTogether) {
  // Eight tracks at the highest amplitude, four of them on the same pitch, in phase.
  std::string score;
  const double frequencies[] = {110, 110, 110, 110, 220, 277.18, 329.63, 440};
  for (int t = 1; t <= 8; ++t) score += line(t, 0, 2, "16000", frequencies[t - 1]);
  const SoundBuffer sound = render(score);
  // Measured over the whole buffer, from 0 to its length.
  const double peak = peakLevel(sound, 0, seconds(sound));
  EXPECT_LT(peak, 1.0);
  // Loud, not silenced.
  EXPECT_GT(peak, 0.7);
}

// The frame counts are asserted equal first, so that a length mismatch fails clearly before the
// sample vectors are compared in full.
TEST(RenderFields, AmplitudeAttackAndReleaseThatAreNotNumbersPlayAsTheDefaults) {
  const SoundBuffer words = render(line(1, 0, 1, "loud", 440, "soon", "late"));
  const SoundBuffer defaults = render(line(1, 0, 1, "70", 440, "0", "0"));
  ASSERT_EQ(words.frames(), defaults.frames());
  EXPECT_EQ(words.samples, defaults.samples);
}

// The length and the pitch are checked as well, so that the asked-for rate is actually used in
// rendering and not only reported.
TEST(RenderFields, TheSampleRateIsTheOneAskedFor) {
  const SoundBuffer sound = render(line(1, 0, 1, "8000", 440), std::nullopt, 44100);
  EXPECT_EQ(sound.sampleRate, 44100);
  EXPECT_NEAR(seconds(sound), 1.0, 0.01);
  EXPECT_NEAR(strongestFrequencies(sound, 0.05, 0.95, 1).at(0), 440, 4.4);
}

// The 220 Hz note would still sound until 1.5 s, yet it is not played, because it starts before
// 1.0.
TEST(RenderFrom, PlaysTheNotesFromThatTimeOnMovedToTheStart) {
  SoundBuffer sound;
  const std::string score = line(1, 0, 1, "8000", 440) + line(1, 1, 1, "8000", 659.25511) +
                            line(2, 0.5, 1, "8000", 220);  // began before: left out
  // The fourth field, 1.0, is the time to play from; no log is passed.
  ASSERT_TRUE(renderToMemory({score, std::nullopt, 48000, 1.0}, sound, nullptr).done());
  EXPECT_NEAR(seconds(sound), 1.0, 0.01);
  const std::vector<double> peaks = strongestFrequencies(sound, 0.05, 0.95, 1);
  EXPECT_NEAR(peaks.at(0), 659.25511, 6.6);
  EXPECT_LT(decibels(peakLevel(sound, 0, 1)), -6.0);  // one note, not two at once
}

// A mono orchestra that plays p5 times p8 plus p9: the other text reaches it as p8 on.
constexpr const char* kUsersOrchestra = R"(
sr = 48000
ksmps = 16
nchnls = 1
0dbfs = 1
instr 1
  out poscil(0.5, p5 * p8 + p9)
endin
)";

// p5 = 440, p8 = 3 and p9 = 20 give 440 × 3 + 20 = 1340 Hz. The orchestra's amplitude of 0.5 with
// 0dbfs = 1 gives a peak of 0.5, and nchnls = 1 gives one channel.
TEST(RenderOrchestra, TheUsersOrchestraIsUsedWithTheOtherTextAsP8On) {
  const SoundBuffer sound = render(line(1, 0, 1, "70", 440, "0", "0", "3 20"), kUsersOrchestra);
  EXPECT_EQ(sound.channels, 1u);
  EXPECT_NEAR(strongestFrequencies(sound, 0.05, 0.95, 1).at(0), 1340, 13.4);
  EXPECT_NEAR(peakLevel(sound, 0, 1), 0.5, 0.01);
}

// The orchestra names `oscilz`, which Csound rejects, and the error must carry Csound's own text,
// both "syntax error" and the offending word.
TEST(RenderOrchestra, ABrokenOrchestraFailsWithCsoundsOwnErrorLines) {
  SoundBuffer sound;
  MessageLog log;
  const std::string broken = "instr 1\n  a1 oscilz p4, p5\n  out a1\nendin\n";
  const RenderResult result = renderToMemory({line(1, 0, 1, "70", 440), broken, 48000, 0}, sound, &log);
  EXPECT_EQ(result.status, RenderResult::Status::Failed);
  EXPECT_THAT(result.error, HasSubstr("syntax error"));
  EXPECT_THAT(result.error, HasSubstr("oscilz"));
  // The same lines are in the log, as Csound printed them.
  bool logged = false;
  // `logged` stays true once any line mentions the word.
  for (const std::string& l : log.lines()) logged = logged || l.find("oscilz") != std::string::npos;
  EXPECT_TRUE(logged);
}

TEST(RenderOrchestra, ABuiltInVoiceExistsForEveryTrackNumberUpTo32767) {
  std::string score = line(1, 0, 0.5, "8000", 440) + line(32767, 0.5, 0.5, "8000", 220);
  for (int t = 2; t <= 1200; ++t) score += line(t, 1.0, 0.05, "10", 880);
  const SoundBuffer sound = render(score);
  EXPECT_NEAR(strongestFrequencies(sound, 0.55, 0.95, 1).at(0), 220, 2.2);
  EXPECT_NEAR(strongestFrequencies(sound, 1.0, 1.05, 1).at(0), 880, 8.8);
}

// The callback gets the fraction done, and returning false stops the render. Here the first report
// at or above 0.5 cancels, so the last report must fall in [0.5, 0.6). The sound of the 4 s note
// must stay under 2.5 s, and the reports must never go down.
TEST(RenderProgress, IsToldHowFarItIsAndCanStopIt) {
  SoundBuffer sound;
  std::vector<double> told;
  const RenderResult result =
      renderToMemory({line(1, 0, 4, "8000", 440), std::nullopt, 48000, 0}, sound, nullptr, [&](double done) {
        told.push_back(done);
        return done < 0.5;
      });
  EXPECT_EQ(result.status, RenderResult::Status::Cancelled);
  ASSERT_FALSE(told.empty());
  EXPECT_TRUE(std::is_sorted(told.begin(), told.end()));
  EXPECT_GE(told.back(), 0.5);
  EXPECT_LT(told.back(), 0.6);
  EXPECT_LT(seconds(sound), 2.5);
}

}  // namespace
}  // namespace quaverly::csound::testing
