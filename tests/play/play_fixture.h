#pragma once
// The window with its "Play" menu, on a capturing sound output, scripted
// dialogs and settings in a file of the test's own.
#include <gtest/gtest.h>

#include <QAction>
#include <QSettings>
#include <QTest>
#include <memory>
#include <optional>

#include "csound/render.h"
#include "model/key_map.h"
#include "play/play_controls.h"
#include "support/capture_output.h"
#include "support/temp_folder.h"
#include "ui/window/window_fixture.h"

namespace quaverly::play::testing {

class ScriptedExportFormat : public ExportFormatPort {
 public:
  std::optional<ExportFormat> ask(const ExportFormat& current) override {
    asked.push_back(current);
    return answer;
  }
  std::vector<ExportFormat> asked;
  std::optional<ExportFormat> answer = ExportFormat{};
};

class PlayTest : public ui::testing::WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    settings = std::make_unique<QSettings>(QString::fromStdString(folder.file("settings.ini")), QSettings::IniFormat);
    makeControls();
  }
  void TearDown() override {
    controls.reset();
    settings.reset();
    WindowTest::TearDown();
  }

  // A new Play menu, as the next run of the program makes it.
  void makeControls() {
    controls.reset();
    controls = std::make_unique<PlayControls>(*form, *view, output, *settings, format);
  }

  QAction* action(const char* name) const {
    QAction* a = controls->menu()->findChild<QAction*>(name);
    EXPECT_NE(a, nullptr) << name;
    return a;
  }

  // Until the performance has ended and the window has taken note of it.
  bool waitUntilStopped() {
    return QTest::qWaitFor(
        [&] { return !controls->player().playing() && !action("stopAction")->isEnabled(); }, 60000);
  }

  // What the output was given last, as sound.
  csound::SoundBuffer heard() const {
    const auto capture = output.last();
    return {static_cast<double>(capture->format.sampleRate), capture->format.channels, capture->copy()};
  }

  // A click on the middle of a white key's lower part, as the user makes it.
  void clickKey(int key) {
    for (const KeyRange& range : keyRanges(KeyZone::Lower)) {
      if (range.key != key) continue;
      const float x = static_cast<float>((range.low + range.high) / 2);
      form->keyboard.userMouseMove(1, 0, x, (kLowerZoneTop + kKeyboardHeight) / 2);
      form->keyboard.userClick();
      return;
    }
    ADD_FAILURE() << "no white key " << key;
  }

  std::vector<std::string> messageTexts() const {
    std::vector<std::string> out;
    for (const MessageRequest& m : ports.messages.shown) out.push_back(m.text);
    return out;
  }

  quaverly::testing::TempFolder folder;
  quaverly::testing::CaptureOutput output;
  ScriptedExportFormat format;
  std::unique_ptr<QSettings> settings;
  std::unique_ptr<PlayControls> controls;
};

// Note indices of the note table: A 0 is 220 Hz, A 1 440 Hz, C 2 523.25 Hz.
constexpr int kA0 = 13, kA1 = 25, kC2 = 28, kE2 = 32;

}  // namespace quaverly::play::testing
