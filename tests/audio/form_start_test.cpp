// The main window started with the real audio module and scripted desktop
// ports: on a machine without a sequencer the user sees the warning, and
// nothing else, and gets the full window.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "application/main_window.h"
#include "audio/audio_services.h"
#include "support/scripted_ports.h"
#include "terminal_capture.h"

namespace quaverly {
namespace {

using testing::ScriptedPlatform;
using testing::TerminalCapture;
using testing::TerminalText;

bool machineHasSequencer() { return std::filesystem::exists("/dev/snd/seq"); }

// What start-up leaves in the window, to compare two windows by.
struct StartedWindow {
  bool visible;
  std::vector<std::string> tabs;
  std::vector<std::string> track1Names;
  int noteType, noteWidth;
  EntryMode mode;
  int selCol, lastTrack;
  double noteLength;
  std::string fileName;
  bool operator==(const StartedWindow&) const = default;
};

StartedWindow look(MainWindow& form) {
  StartedWindow w{form.window.Visible(), {}, {}, form.entry.noteType, form.entry.noteWidth, form.entry.mode,
                  form.selCol, form.lastTrack, form.entry.noteLength, form.fileName};
  for (int i = 1; i <= form.trackTabs.Count(); ++i) w.tabs.push_back(form.trackTabs.Caption(i));
  Grid& grid = form.trackGrids(1);
  for (int c = 0; c < grid.Cols(); ++c) w.track1Names.push_back(grid.textAt(0, c));
  return w;
}

class FormWithRealAudio : public ::testing::Test {
 protected:
  void start() {
    Platform platform = ports.platform();
    platform.audio = &audio;
    form = std::make_unique<MainWindow>(platform);
    form->start();
  }

  void expectOneWarningPerStart(std::size_t starts) {
    ASSERT_EQ(ports.messages.shown.size(), starts);
    for (const MessageRequest& shown : ports.messages.shown) {
      EXPECT_EQ(shown.text, "ERROR : Could not load DirectMusic!");
      EXPECT_EQ(shown.title, "ERROR!");
      EXPECT_EQ(shown.icon, MessageIcon::Warning);
      EXPECT_EQ(shown.buttons, MessageButtons::Ok);
    }
  }

  void expectTrackOneOnly() {
    const StartedWindow w = look(*form);
    EXPECT_TRUE(w.visible);
    EXPECT_EQ(w.tabs, std::vector<std::string>{"Track 1"});
    EXPECT_EQ(w.track1Names, std::vector<std::string>{"Clef"});
  }

  ScriptedPlatform ports;
  AudioServices audio;
  std::unique_ptr<MainWindow> form;
};

TEST_F(FormWithRealAudio, WarnsOnceQuietlyAndStartsWithTrackOne) {
  if (machineHasSequencer()) GTEST_SKIP() << "this machine has an ALSA sequencer";
  TerminalCapture capture;
  start();
  const TerminalText written = capture.stop();

  expectOneWarningPerStart(1);
  expectTrackOneOnly();
  EXPECT_EQ(written.err, "");
  EXPECT_EQ(written.out, "");
}

TEST_F(FormWithRealAudio, EachNewWarnsAgainAndStartsAgain) {
  if (machineHasSequencer()) GTEST_SKIP() << "this machine has an ALSA sequencer";
  start();
  form->addTrack();  // a second track, which New throws away
  form->newScore();
  form->newScore();

  expectOneWarningPerStart(3);
  expectTrackOneOnly();
}

// Whatever the real sound device does, the window comes up exactly as with a
// scripted audio port whose music gives the same answer.
TEST_F(FormWithRealAudio, SoundDeviceLeavesTheWindowAsItWouldBe) {
  start();
  ScriptedPlatform scripted;
  scripted.audio.musicWorks = ports.messages.shown.empty();
  MainWindow reference(scripted.platform());
  reference.start();

  EXPECT_EQ(look(*form), look(reference));
  EXPECT_EQ(ports.messages.shown.size(), scripted.messages.shown.size());
}

}  // namespace
}  // namespace quaverly
