// The real music and sound services on the machine the tests run on.
#include "audio/audio_services.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <iostream>

#include "terminal_capture.h"

namespace quaverly {
namespace {

using testing::TerminalCapture;
using testing::TerminalText;

bool machineHasSequencer() { return std::filesystem::exists("/dev/snd/seq"); }

TEST(AudioServicesWithoutSequencer, MusicStartFailsEachTimeItRuns) {
  if (machineHasSequencer()) GTEST_SKIP() << "this machine has an ALSA sequencer";
  AudioServices module;
  for (int run = 1; run <= 3; ++run) {
    SCOPED_TRACE("run " + std::to_string(run));
    EXPECT_FALSE(module.musicStart());
    module.soundStart();
  }
}

// Start-up, several News and the end of the program, as the window runs them:
// whatever devices the machine has, the libraries print nothing.
TEST(AudioServices, StartsAgainAndEndsWithoutWritingToTheTerminal) {
  TerminalCapture capture;
  {
    AudioServices module;
    for (int run = 0; run < 3; ++run) {
      module.musicStart();
      module.soundStart();
    }
  }
  const TerminalText written = capture.stop();
  EXPECT_EQ(written.err, "");
  EXPECT_EQ(written.out, "");
}

// The libraries are silenced only while they run: the program's own
// std::cerr works again afterwards.
TEST(AudioServices, GivesStandardErrorBackAfterEachCall) {
  TerminalCapture capture;
  AudioServices module;
  module.musicStart();
  std::cerr << "after music;";
  module.soundStart();
  std::cerr << "after sound";
  const TerminalText written = capture.stop();
  EXPECT_EQ(written.err, "after music;after sound");
}

}  // namespace
}  // namespace quaverly
