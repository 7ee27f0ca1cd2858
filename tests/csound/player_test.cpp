// The player on a capturing output: what it plays is what a render gives,
// it stops within a block, it reports where it is, and it plays the score it
// was given however the window changes meanwhile.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <future>
#include <mutex>
#include <optional>

#include "csound/message_log.h"
#include "csound/player.h"
#include "model/track_grid.h"
#include "scoreformat/score_writer.h"
#include "sound_analysis.h"
#include "support/capture_output.h"
#include "support/form_fixture.h"

namespace quaverly::csound::testing {
namespace {

using quaverly::testing::CaptureOutput;
using How = Player::Ending::How;

// Instrument 1 plays 440 Hz from 0 to 1 second, then instrument 2 plays 659.25511 Hz from 1 to 2
// seconds.
const std::string kTwoNotes =
    "i1        0  1  8000    440    0  0\t\r\n"
    "i2        1  1  8000    659.25511  0  0\t\r\n";

// Remembers how the performance ended, for the test's thread to wait on.
class EndingWatch {
 public:
  Player::EndHandler handler() {
    // The handler may be called from the performance's thread. It stores the ending under the
    // mutex and wakes anyone waiting.
    return [this](const Player::Ending& ending) {
      std::lock_guard lock(mutex_);
      ending_ = ending;
      ended_.notify_all();
    };
  }
  std::optional<Player::Ending> wait() {
    std::unique_lock lock(mutex_);
    // This gives up after one minute and returns whatever was stored, which may be nothing.
    // Because the ending is kept, later waits return it at once.
    ended_.wait_for(lock, std::chrono::minutes(1), [&] { return ending_.has_value(); });
    return ending_;
  }
  // How it ended; nothing when it did not end within a minute.
  std::optional<How> how() {
    const std::optional<Player::Ending> ending = wait();
    return ending ? std::optional<How>(ending->how) : std::nullopt;
  }

 private:
  std::mutex mutex_;
  std::condition_variable ended_;
  std::optional<Player::Ending> ending_;
};

SoundBuffer captured(const quaverly::testing::Capture& capture) {
  // The captured frames are wrapped with the capture's own sample rate and channel count, so they
  // can be compared with a render.
  return {static_cast<double>(capture.format.sampleRate), capture.format.channels, capture.copy()};
}

SoundBuffer rendered(const std::string& score, double from = 0) {
  SoundBuffer sound;
  // This renders the same score and start offline, giving the samples the player should send to
  // the output.
  EXPECT_TRUE(renderToMemory({score, std::nullopt, 48000, from}, sound, nullptr).done());
  return sound;
}

class PlayerTest : public ::testing::Test {
 protected:
  bool play(const std::string& score, double from = 0) {
    std::string whyNot;
    // Each play in the fixture reports its ending to the one `watch`.
    const bool started = player.play({score, std::nullopt, 48000, from}, watch.handler(), whyNot);
    EXPECT_TRUE(started) << whyNot;
    return started;
  }

  CaptureOutput output;
  MessageLog log;
  Player player{output, &log};
  EndingWatch watch;
};

TEST_F(PlayerTest, PlaysWhatARenderGivesAndFinishes) {
  ASSERT_TRUE(play(kTwoNotes));
  const std::optional<Player::Ending> ending = watch.wait();
  ASSERT_TRUE(ending);
  EXPECT_EQ(ending->how, How::Finished);
  EXPECT_FALSE(player.playing());
  // The samples must match the offline render exactly, not only sound alike.
  EXPECT_EQ(captured(*output.last()).samples, rendered(kTwoNotes).samples);
  // The position is the end of the score, 2 seconds.
  EXPECT_NEAR(player.position(), 2.0, 0.01);
}

TEST_F(PlayerTest, PlaysFromATimeAsARenderFromItGives) {
  ASSERT_TRUE(play(kTwoNotes, 1.0));
  ASSERT_TRUE(watch.wait());
  const SoundBuffer sound = captured(*output.last());
  EXPECT_EQ(sound.samples, rendered(kTwoNotes, 1.0).samples);
  EXPECT_NEAR(strongestFrequencies(sound, 0.05, 0.95, 1).at(0), 659.25511, 6.6);
  EXPECT_NEAR(player.position(), 2.0, 0.01);
}

TEST_F(PlayerTest, TellsTheTimeBeingHeard) {
  // The capture takes 24000 frames, which is half a second at 48000 Hz, and then stops taking
  // more.
  output.nextAllowance = 24000;  // the device takes half a second, then stalls
  ASSERT_TRUE(play(kTwoNotes, 0.5));
  ASSERT_TRUE(output.last()->waitForFrames(24000));
  EXPECT_TRUE(player.playing());
  // The position is the start time plus the frames heard: 0.5 + 24000 / 48000 = 1.0. Later it is
  // 0.5 + 48000 / 48000 = 1.5.
  EXPECT_DOUBLE_EQ(player.position(), 1.0);
  output.last()->allow(48000);
  ASSERT_TRUE(output.last()->waitForFrames(48000));
  EXPECT_DOUBLE_EQ(player.position(), 1.5);
  player.stop();
}

TEST_F(PlayerTest, StopDuringAPerformanceEndsItAtOnceAndLetsTheOutputGo) {
  output.nextAllowance = 12000;
  ASSERT_TRUE(play(kTwoNotes));
  ASSERT_TRUE(output.last()->waitForFrames(12000));
  player.stop();
  const std::optional<Player::Ending> ending = watch.wait();
  ASSERT_TRUE(ending);
  EXPECT_EQ(ending->how, How::Stopped);
  EXPECT_FALSE(player.playing());
  EXPECT_TRUE(output.last()->closed);
  // No frame beyond the 12000 allowed is taken after stop, so the position is 12000 / 48000 =
  // 0.25.
  EXPECT_EQ(output.last()->frames(), 12000u);
  EXPECT_DOUBLE_EQ(player.position(), 0.25);

  // And it plays again.
  output.nextAllowance = std::numeric_limits<std::uint64_t>::max();
  EndingWatch again;
  std::string whyNot;
  ASSERT_TRUE(player.play({kTwoNotes, std::nullopt, 48000, 0}, again.handler(), whyNot));
  ASSERT_TRUE(again.wait());
  EXPECT_EQ(output.opened(), 2u);
  EXPECT_EQ(captured(*output.last()).samples, rendered(kTwoNotes).samples);
}

TEST_F(PlayerTest, StopWhileCsoundIsStillReadingTheScoreDoesNotWaitForIt) {
  // Csound is held in the middle of reading the score (a large score takes
  // seconds): its first message waits until the test lets it go on.
  std::promise<void> reading;
  std::promise<void> goOn;
  std::shared_future<void> goneOn = goOn.get_future().share();
  std::atomic<bool> held{false};
  // Only the first message blocks the performance thread, because later messages find `held`
  // already true.
  log.setListener([&](const std::string&) {
    if (held.exchange(true)) return;
    reading.set_value();
    goneOn.wait();
  });
  ASSERT_TRUE(play(kTwoNotes));
  ASSERT_EQ(reading.get_future().wait_for(std::chrono::minutes(1)), std::future_status::ready);

  // stop() runs on another thread so that a stop that hangs is seen as a timeout, not as a hung
  // test.
  std::future<void> stopping = std::async(std::launch::async, [&] { player.stop(); });
  const bool stoppedWhileReading = stopping.wait_for(std::chrono::minutes(1)) == std::future_status::ready;
  // The held thread is released before the assertion, so a failure cannot leave it blocked.
  goOn.set_value();
  ASSERT_TRUE(stoppedWhileReading) << "Stop waited for Csound to finish reading the score";
  EXPECT_FALSE(player.playing());
  EXPECT_TRUE(output.last()->closed);
  EXPECT_EQ(watch.how(), How::Stopped);
  // Nothing was performed before the stop.
  EXPECT_EQ(output.last()->frames(), 0u);

  // The next Play plays the whole score.
  EndingWatch again;
  std::string whyNot;
  ASSERT_TRUE(player.play({kTwoNotes, std::nullopt, 48000, 0}, again.handler(), whyNot));
  EXPECT_EQ(again.how(), How::Finished);
  EXPECT_EQ(captured(*output.last()).samples, rendered(kTwoNotes).samples);
  log.setListener({});  // the first performance's thread may still be telling it
}

TEST_F(PlayerTest, PlayWhilePlayingStopsTheFirstPerformance) {
  output.nextAllowance = 4800;
  ASSERT_TRUE(play(kTwoNotes));
  ASSERT_TRUE(output.last()->waitForFrames(4800));
  const auto first = output.last();
  EndingWatch second;
  std::string whyNot;
  output.nextAllowance = std::numeric_limits<std::uint64_t>::max();
  // Playing from 1.0 while the first performance is held at 4800 frames must stop that one before
  // the new one runs.
  ASSERT_TRUE(player.play({kTwoNotes, std::nullopt, 48000, 1.0}, second.handler(), whyNot));
  EXPECT_EQ(watch.how(), How::Stopped);
  EXPECT_TRUE(first->closed);
  EXPECT_EQ(second.how(), How::Finished);
}

TEST_F(PlayerTest, WithNoOutputPlaySaysWhyAndNothingRuns) {
  output.refusal = "no sound output device was found";
  std::string whyNot;
  // The output's refusal text is passed back unchanged through `whyNot`.
  EXPECT_FALSE(player.play({kTwoNotes, std::nullopt, 48000, 0}, watch.handler(), whyNot));
  EXPECT_EQ(whyNot, "no sound output device was found");
  EXPECT_FALSE(player.playing());
  player.stop();  // nothing to wait for
}

TEST_F(PlayerTest, ABrokenOrchestraEndsThePerformanceWithCsoundsLines) {
  std::string whyNot;
  ASSERT_TRUE(player.play({kTwoNotes, "instr 1\n  a1 oscilz p4, p5\nendin\n", 48000, 0}, watch.handler(), whyNot));
  const std::optional<Player::Ending> ending = watch.wait();
  ASSERT_TRUE(ending);
  EXPECT_EQ(ending->how, How::Failed);
  // The error carries Csound's own lines, which name the unknown opcode, and no frames reach the
  // output.
  EXPECT_THAT(ending->error, ::testing::HasSubstr("oscilz"));
  EXPECT_EQ(output.last()->frames(), 0u);
}

TEST_F(PlayerTest, DestroyingAPlayingPlayerStopsIt) {
  output.nextAllowance = 4800;
  auto short_lived = std::make_unique<Player>(output, &log);
  std::string whyNot;
  ASSERT_TRUE(short_lived->play({kTwoNotes, std::nullopt, 48000, 0}, watch.handler(), whyNot));
  ASSERT_TRUE(output.last()->waitForFrames(4800));
  // Destroying the Player ends its performance as a stop, and the output is closed.
  short_lived.reset();
  EXPECT_EQ(watch.how(), How::Stopped);
  EXPECT_TRUE(output.last()->closed);
}

// The window's score, read as Save reads it when Play is chosen.
class PlayingTheWindow : public quaverly::testing::FormFixture {
 protected:
  std::string scoreOfTheWindow() {
    // The window's tracks are snapshotted and turned into score text, the same text Save would
    // write. An empty string is returned if that fails.
    const ScoreText text = scoreText(snapshotOf(form->tracks));
    EXPECT_TRUE(text.ok());
    return text.ok() ? text.value() : std::string();
  }

  CaptureOutput output;
  Player player{output, nullptr};
  EndingWatch watch;
};

TEST_F(PlayingTheWindow, AScoreEditedWhilePlayingIsHeardFromTheNextPlay) {
  form->putColumn(grid(1), 25, 25);  // A 1, 440 Hz, a quarter note: one second
  output.nextAllowance = 4800;
  std::string whyNot;
  // The player is given this text, so edits made after this call do not change the performance
  // already running.
  ASSERT_TRUE(player.play({scoreOfTheWindow(), std::nullopt, 48000, 0}, watch.handler(), whyNot));
  ASSERT_TRUE(output.last()->waitForFrames(4800));

  // While it plays: the note changes pitch, another follows it, and a new track gets a note.
  grid(1).setTextAt(kRowFrequency, 1, "880");
  form->putColumn(grid(1), 28, 28);
  form->addTrack();
  // A second track is added, with a note at 220 Hz.
  form->putColumn(grid(2), 13, 13);  // A 0, 220 Hz

  output.last()->allow(std::numeric_limits<std::uint64_t>::max());
  ASSERT_EQ(watch.how(), How::Finished);
  const SoundBuffer before = captured(*output.last());
  // The first performance stays one second long at 440 Hz, as it was when Play was chosen.
  EXPECT_NEAR(before.frames() / 48000.0, 1.0, 0.01);
  EXPECT_NEAR(strongestFrequencies(before, 0.1, 0.9, 1).at(0), 440, 4.4);

  EndingWatch next;
  output.nextAllowance = std::numeric_limits<std::uint64_t>::max();
  ASSERT_TRUE(player.play({scoreOfTheWindow(), std::nullopt, 48000, 0}, next.handler(), whyNot));
  ASSERT_EQ(next.how(), How::Finished);
  const SoundBuffer after = captured(*output.last());
  // Two seconds now: the second note follows the first on track 1.
  EXPECT_NEAR(after.frames() / 48000.0, 2.0, 0.01);
  // In the first second the note changed to 880 Hz sounds together with the new track's 220 Hz
  // note.
  EXPECT_THAT(strongestFrequencies(after, 0.1, 0.9, 2),
              ::testing::UnorderedElementsAre(::testing::DoubleNear(880, 8.8), ::testing::DoubleNear(220, 2.2)));
}

}  // namespace
}  // namespace quaverly::csound::testing
