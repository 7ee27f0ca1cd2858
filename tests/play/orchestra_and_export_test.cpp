// The user's orchestra, remembered between runs, and Export Audio with its
// progress and its Cancel.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sndfile.h>

#include <QProgressDialog>
#include <QPushButton>
#include <QTimer>
#include <filesystem>

#include "play_fixture.h"
#include "sound_analysis.h"

namespace quaverly::play::testing {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using csound::testing::strongestFrequencies;

// A stereo orchestra that plays every note an octave higher.
constexpr const char* kOctaveOrchestra =
    "sr = 48000\nksmps = 32\nnchnls = 2\n0dbfs = 1\n"
    "instr 1\n  a1 poscil 0.3, p5 * 2\n  outs a1, a1\nendin\n";

// Adds a helper that writes orchestra files into the test's temporary folder, so that the scripted
// file chooser can answer with their paths.
class OrchestraTest : public PlayTest {
 protected:
  std::string writeOrchestra(const std::string& name, const std::string& text) {
    const std::string path = folder.file(name);
    quaverly::testing::writeBytes(path, text);
    return path;
  }
};

TEST_F(OrchestraTest, TheChosenOrchestraPlaysTheScoreAndIsRememberedForTheNextRun) {
  const std::string path = writeOrchestra("octave.orc", kOctaveOrchestra);
  ports.files.answers.push_back(path);
  action("orchestraAction")->trigger();
  ASSERT_EQ(ports.files.asked.size(), 1u);
  EXPECT_EQ(ports.files.asked[0].title, "Orchestra");
  EXPECT_FALSE(action("builtInOrchestraAction")->isChecked());

  // Replaces the Play menu but keeps the same settings object, so the choice can only carry over
  // through what was stored there.
  makeControls();  // the program started again
  EXPECT_FALSE(action("builtInOrchestraAction")->isChecked());
  EXPECT_THAT(action("orchestraAction")->statusTip().toStdString(), HasSubstr(path));
  putNotes(1, {kA1});
  action("playAction")->trigger();
  ASSERT_TRUE(waitUntilStopped());
  // The octave orchestra doubles p5, so A 1 at 440 Hz is heard near 880 Hz. The 8.8 Hz tolerance
  // is one percent.
  EXPECT_NEAR(strongestFrequencies(heard(), 0.1, 0.9, 1).at(0), 880, 8.8);

  action("builtInOrchestraAction")->trigger();
  EXPECT_TRUE(action("builtInOrchestraAction")->isChecked());
  action("playAction")->trigger();
  ASSERT_TRUE(waitUntilStopped());
  EXPECT_NEAR(strongestFrequencies(heard(), 0.1, 0.9, 1).at(0), 440, 4.4);
}

TEST_F(OrchestraTest, AnOrchestraThatCannotBeReadIsNotTaken) {
  // The chooser answers with a file that was never written. Reading it fails, the message names
  // the file and the built-in orchestra stays checked.
  ports.files.answers.push_back(folder.file("missing.orc"));
  action("orchestraAction")->trigger();
  ASSERT_EQ(ports.messages.shown.size(), 1u);
  EXPECT_THAT(ports.messages.shown[0].text, HasSubstr("missing.orc"));
  EXPECT_TRUE(action("builtInOrchestraAction")->isChecked());
}

TEST_F(OrchestraTest, ABrokenOrchestraEndsPlayWithCsoundsOwnLines) {
  // Choosing an orchestra that uses `oscilz` shows no message. The failure only appears when play
  // starts, and Csound's own lines naming the opcode are carried into the message.
  ports.files.answers.push_back(writeOrchestra("broken.orc", "instr 1\n  a1 oscilz p4, p5\nendin\n"));
  action("orchestraAction")->trigger();
  putNotes(1, {kA1});
  action("playAction")->trigger();
  ASSERT_TRUE(waitUntilStopped());
  ASSERT_EQ(ports.messages.shown.size(), 1u);
  EXPECT_THAT(ports.messages.shown[0].text, HasSubstr("Csound could not play the score"));
  EXPECT_THAT(ports.messages.shown[0].text, HasSubstr("oscilz"));
}

class ExportTest : public PlayTest {
 protected:
  // Opens the exported file with libsndfile only to fill `SF_INFO` with its format, rate and frame
  // count. A file that will not open fails the test.
  SF_INFO readInfo(const std::string& path) {
    SF_INFO info{};
    SNDFILE* file = sf_open(path.c_str(), SFM_READ, &info);
    EXPECT_NE(file, nullptr);
    if (file != nullptr) sf_close(file);
    return info;
  }
  // Lists the folder's file names but leaves out the settings file the fixture keeps there. A test
  // can then see exactly which files an export left behind.
  std::vector<std::string> filesInFolder() const {
    std::vector<std::string> out;
    for (const auto& entry : fs::directory_iterator(folder.path()))
      if (entry.path().filename() != "settings.ini") out.push_back(entry.path().filename().string());
    return out;
  }
};

// Two one-second notes are expected to give about two seconds, that is 88200 frames at 44100 Hz.
TEST_F(ExportTest, WritesTheScoreInTheChosenFormatAndRemembersTheChoice) {
  putNotes(1, {kA1, kC2});
  format.answer = ExportFormat{csound::SampleFormat::Pcm24, 44100};
  const std::string path = folder.file("song.wav");
  ports.files.answers.push_back(path);
  action("exportAudioAction")->trigger();
  EXPECT_TRUE(ports.messages.shown.empty());
  ASSERT_EQ(ports.files.asked.size(), 1u);
  EXPECT_EQ(ports.files.asked[0].title, "Export Audio");
  EXPECT_EQ(ports.files.asked[0].defaultSuffix, "wav");
  const SF_INFO info = readInfo(path);
  EXPECT_EQ(info.format, SF_FORMAT_WAV | SF_FORMAT_PCM_24);
  EXPECT_EQ(info.samplerate, 44100);
  EXPECT_NEAR(static_cast<double>(info.frames) / 44100, 2.0, 0.01);
  EXPECT_THAT(filesInFolder(), ElementsAre("song.wav"));

  // The next export starts from this choice; 48 kHz 16-bit is the first.
  ports.files.answers.push_back(std::nullopt);
  // The scripted chooser cancels this time, but the format dialog is asked first, and it is
  // offered the format chosen last time.
  action("exportAudioAction")->trigger();
  ASSERT_EQ(format.asked.size(), 2u);
  // The first export is offered 48 kHz 16-bit; the second is offered the 44.1 kHz 24-bit chosen
  // before.
  EXPECT_EQ(format.asked[0].samples, csound::SampleFormat::Pcm16);
  EXPECT_EQ(format.asked[0].sampleRate, 48000);
  EXPECT_EQ(format.asked[1].samples, csound::SampleFormat::Pcm24);
  EXPECT_EQ(format.asked[1].sampleRate, 44100);
}

TEST_F(ExportTest, CancelInTheProgressDialogLeavesNoFile) {
  // 400 one-second notes make the export long enough that the progress dialog is still open when
  // the timer finds it.
  for (int i = 0; i < 400; ++i) putNotes(1, {kA1});  // 400 seconds of music
  const std::string path = folder.file("long.wav");
  ports.files.answers.push_back(path);
  bool sawProgress = false;
  // The export waits in its dialog; the click comes while it does.
  std::function<void()> cancelWhenShown = [&] {
    // Polls every 5 ms until the dialog named `exportProgress` is visible. It then clicks the
    // first button found in it, which must read Cancel.
    auto* progress = view->findChild<QProgressDialog*>("exportProgress");
    if (progress == nullptr || !progress->isVisible()) {
      QTimer::singleShot(5, cancelWhenShown);
      return;
    }
    sawProgress = true;
    EXPECT_EQ(progress->windowTitle(), "Export Audio");
    QPushButton* cancel = progress->findChild<QPushButton*>();
    ASSERT_NE(cancel, nullptr);
    EXPECT_EQ(cancel->text(), "Cancel");
    cancel->click();
  };
  // This is scheduled before the trigger because the trigger does not return until the export
  // ends. The timer fires inside the loop of the export's dialog.
  QTimer::singleShot(0, cancelWhenShown);
  action("exportAudioAction")->trigger();
  EXPECT_TRUE(sawProgress);
  EXPECT_TRUE(ports.messages.shown.empty());
  // After Cancel no message is shown and the folder holds no file at all, not even a partial one.
  EXPECT_THAT(filesInFolder(), ElementsAre());
}

// The broken orchestra makes the render fail. The older file at the chosen path must keep its
// bytes, so the export may not replace the target unless rendering succeeds.
TEST_F(ExportTest, AFailedExportSaysWhyAndLeavesAnOlderFileAsItWas) {
  const std::string orchestra = folder.file("broken.orc");
  quaverly::testing::writeBytes(orchestra, "instr 1\n  a1 oscilz p4, p5\nendin\n");
  ports.files.answers.push_back(orchestra);
  action("orchestraAction")->trigger();
  const std::string path = folder.file("song.wav");
  quaverly::testing::writeBytes(path, "an older file");
  putNotes(1, {kA1});
  ports.files.answers.push_back(path);
  action("exportAudioAction")->trigger();
  ASSERT_EQ(ports.messages.shown.size(), 1u);
  EXPECT_THAT(ports.messages.shown[0].text, HasSubstr("Could not export"));
  EXPECT_THAT(ports.messages.shown[0].text, HasSubstr("oscilz"));
  EXPECT_EQ(quaverly::testing::readBytes(path), "an older file");
}

TEST_F(ExportTest, CancellingTheFormatOrTheFileNameExportsNothing) {
  putNotes(1, {kA1});
  // With the format dialog cancelled, the file chooser is never asked. With a format given, the
  // chooser has no answer queued and so cancels, and nothing is written.
  format.answer.reset();
  action("exportAudioAction")->trigger();
  EXPECT_TRUE(ports.files.asked.empty());
  format.answer = ExportFormat{};
  action("exportAudioAction")->trigger();  // the file dialog answers Cancel
  EXPECT_EQ(ports.files.asked.size(), 1u);
  EXPECT_TRUE(filesInFolder().empty());
  EXPECT_TRUE(ports.messages.shown.empty());
}

}  // namespace
}  // namespace quaverly::play::testing
