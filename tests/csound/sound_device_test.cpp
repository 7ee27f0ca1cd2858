// The real sound output on whatever machine runs the tests. Build machines
// have no sound card: opening says so, quietly and at once, and Play then
// reports it instead of waiting for a device that will never come.
#include <gtest/gtest.h>

#include "audio/terminal_capture.h"
#include "csound/player.h"
#include "csound/rtaudio_output.h"

namespace quaverly::csound {
namespace {

TEST(SoundDevice, PlayEitherPlaysOnTheDeviceOrSaysWhyNotWithoutAWordOnTheTerminal) {
  RtAudioOutput output;
  Player player(output, nullptr);
  std::string whyNot;
  bool started = false;
  quaverly::testing::TerminalText terminal;
  {
    quaverly::testing::TerminalCapture capture;
    started = player.play({"i1 0 0.2 70 440 0 0\n", std::nullopt, 48000, 0}, {}, whyNot);
    player.stop();
    terminal = capture.stop();
  }
  if (started) {
    // A machine with sound: it played, and Stop ended it.
    EXPECT_TRUE(whyNot.empty());
  } else {
    EXPECT_FALSE(whyNot.empty());
  }
  EXPECT_FALSE(player.playing());
  EXPECT_EQ(terminal.out, "");
  EXPECT_EQ(terminal.err, "");
}

}  // namespace
}  // namespace quaverly::csound
