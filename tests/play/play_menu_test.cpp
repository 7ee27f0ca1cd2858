// Play, Play from the selected column, Stop and the sounding column, in the
// real window with a capturing output.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QMenuBar>
#include <QPushButton>
#include <atomic>
#include <chrono>
#include <future>

#include "csound/rtaudio_output.h"
#include "play/csound_output_window.h"
#include "play_fixture.h"
#include "sound_analysis.h"

namespace quaverly::play::testing {
namespace {

using ::testing::DoubleNear;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::UnorderedElementsAre;
using csound::testing::strongestFrequencies;

// Menus are compared by their text, ampersands included, and separators are left out of the item
// list. The starting state of each checkable action and of Stop is also fixed here.
TEST_F(PlayTest, ThePlayMenuStandsBeforeHelpWithItsItems) {
  QStringList titles;
  for (QAction* a : view->menuBar()->actions()) titles << a->text();
  EXPECT_EQ(titles, (QStringList{"&File", "&Edit", "&Play", "&Help"}));
  QStringList items;
  for (QAction* a : controls->menu()->actions())
    if (!a->isSeparator()) items << a->text();
  EXPECT_EQ(items, (QStringList{"&Play", "Play from the &Selected Column", "S&top", "&Follow the Sounding Column",
                                "Hear notes as they are entered", "Orchestra...", "&Built-in Orchestra",
                                "Csound &Output", "Export Audio..."}));
  EXPECT_FALSE(action("hearNotesAction")->isChecked());
  EXPECT_TRUE(action("followAction")->isChecked());
  EXPECT_TRUE(action("builtInOrchestraAction")->isChecked());
  EXPECT_FALSE(action("stopAction")->isEnabled());
}

// Two tracks, A 1 and A 0, must sound together. The two strongest frequencies must be 440 and 220
// Hz, each within one percent, in either order. When the performance ends the sink is destroyed,
// which marks the capture closed.
TEST_F(PlayTest, PlayPlaysEveryTrackTogetherThenLetsTheOutputGo) {
  putNotes(1, {kA1});
  form->addTrack();
  putNotes(2, {kA0});
  action("playAction")->trigger();
  EXPECT_TRUE(action("stopAction")->isEnabled());
  ASSERT_TRUE(waitUntilStopped());
  EXPECT_TRUE(ports.messages.shown.empty());
  EXPECT_TRUE(output.last()->closed);
  EXPECT_THAT(strongestFrequencies(heard(), 0.1, 0.9, 2), UnorderedElementsAre(DoubleNear(440, 4.4), DoubleNear(220, 2.2)));
}

TEST_F(PlayTest, PlayFromTheSelectedColumnStartsAtThatColumnsTime) {
  putNotes(1, {kA1, kC2, kE2});
  // Column 2 holds the second note. Playing from it leaves C 2 and E 2, so two seconds of sound
  // whose strongest measured pitch is C 2 at 523.25 Hz.
  form->trackGrids(1).userClick(2, 2);  // the marker row of the second note
  ASSERT_EQ(form->selCol, 2);
  action("playFromColumnAction")->trigger();
  ASSERT_TRUE(waitUntilStopped());
  const csound::SoundBuffer sound = heard();
  EXPECT_NEAR(sound.frames() / 48000.0, 2.0, 0.01);
  EXPECT_NEAR(strongestFrequencies(sound, 0.1, 0.9, 1).at(0), 523.25113, 5.2);
}

TEST_F(PlayTest, StopEndsThePerformanceAtOnce) {
  putNotes(1, {kA1, kC2, kE2});
  // The sink takes 24000 frames, half a second at 48 kHz, and then waits. Stop must end the
  // performance there, so exactly 24000 frames are captured and the marker widget is gone.
  output.nextAllowance = 24000;
  action("playAction")->trigger();
  ASSERT_TRUE(output.last()->waitForFrames(24000));
  action("stopAction")->trigger();
  ASSERT_TRUE(waitUntilStopped());
  EXPECT_TRUE(output.last()->closed);
  EXPECT_EQ(output.last()->frames(), 24000u);
  EXPECT_EQ(controls->marker().widget(), nullptr);
}

TEST_F(PlayTest, StopWhileCsoundIsStillReadingTheScoreIsDoneAtOnce) {
  putNotes(1, {kA1});
  // Csound is held in the middle of reading the score (a large score takes
  // seconds): its first message waits until the test lets it go on, or a
  // minute has passed.
  std::promise<void> reading;
  // Csound's first log line blocks inside the listener until `goOn` is set. `held` makes only that
  // first call block, and `waitedInVain` records whether the minute ran out, which would mean Stop
  // had waited on Csound.
  std::promise<void> goOn;
  std::shared_future<void> goneOn = goOn.get_future().share();
  std::atomic<bool> held{false}, waitedInVain{false};
  controls->log().setListener([&](const std::string&) {
    if (held.exchange(true)) return;
    reading.set_value();
    waitedInVain = goneOn.wait_for(std::chrono::minutes(1)) == std::future_status::timeout;
  });
  action("playAction")->trigger();
  // Waits until Csound has reached the listener, so that Stop comes while reading is held.
  ASSERT_EQ(reading.get_future().wait_for(std::chrono::minutes(1)), std::future_status::ready);

  action("stopAction")->trigger();
  EXPECT_FALSE(waitedInVain) << "Stop waited for Csound to finish reading the score";
  EXPECT_FALSE(controls->player().playing());
  EXPECT_FALSE(action("stopAction")->isEnabled());
  EXPECT_TRUE(output.last()->closed);
  // No frame reached the output, because Csound never got past reading the score.
  EXPECT_EQ(output.last()->frames(), 0u);
  // Releases the held first performance so that its thread can finish.
  goOn.set_value();

  // Play plays the whole score again.
  action("playAction")->trigger();
  ASSERT_TRUE(waitUntilStopped());
  // One note gives a full second, so the second Play starts from the beginning and not where the
  // stopped one was.
  EXPECT_NEAR(heard().frames() / 48000.0, 1.0, 0.01);
  EXPECT_TRUE(messageTexts().empty());
  controls->log().setListener({});  // the first performance's thread may still be telling it
}

TEST_F(PlayTest, TheSoundingColumnIsMarkedAndScrolledIntoSight) {
  // Sixty one-second notes. The sink stops after 44.5 seconds, inside the 45th note, so the marker
  // must settle on column 45 and stay there.
  for (int i = 0; i < 60; ++i) putNotes(1, {kA1});
  output.nextAllowance = static_cast<std::uint64_t>(44.5 * 48000);  // into the 45th note
  action("playAction")->trigger();
  ASSERT_TRUE(QTest::qWaitFor([&] { return controls->marker().column() == 45; }, 60000));
  ui::GridView* grid = gridView(1);
  const QWidget* mark = controls->marker().widget();
  ASSERT_NE(mark, nullptr);
  EXPECT_TRUE(mark->isVisible());
  // The mark spans the column from row 0 down to `kRowOther`, and row 1 of that column must lie
  // inside the viewport, which means the grid has scrolled.
  EXPECT_EQ(mark->geometry(), grid->cellRect(0, 45).united(grid->cellRect(kRowOther, 45)));
  EXPECT_TRUE(grid->viewport()->rect().contains(grid->cellRect(1, 45)));

  // Turning Follow off removes the mark at once while play goes on.
  action("followAction")->setChecked(false);
  EXPECT_EQ(controls->marker().widget(), nullptr);
  action("stopAction")->trigger();
  ASSERT_TRUE(waitUntilStopped());
}

TEST_F(PlayTest, TheWindowCanBeEditedWhileItPlaysAndTheEditsAreHeardFromTheNextPlay) {
  putNotes(1, {kA1});
  // The sink pauses after 4800 frames, a tenth of a second, so the edits below happen in the
  // middle of the performance: a new C 2 note, and the first note changed to 880 Hz.
  output.nextAllowance = 4800;
  action("playAction")->trigger();
  ASSERT_TRUE(output.last()->waitForFrames(4800));
  clickKey(kC2);
  form->trackGrids(1).setTextAt(kRowFrequency, 1, "880");
  QTest::qWait(50);  // the window goes on handling events meanwhile
  EXPECT_TRUE(controls->player().playing());
  // Lets the held sink finish. It still gives one second at 440 Hz, because the performance plays
  // the score as it was when Play began.
  output.last()->allow(std::numeric_limits<std::uint64_t>::max());
  ASSERT_TRUE(waitUntilStopped());
  EXPECT_NEAR(heard().frames() / 48000.0, 1.0, 0.01);
  EXPECT_NEAR(strongestFrequencies(heard(), 0.1, 0.9, 1).at(0), 440, 4.4);

  // Nothing holds the next sink. This time there are two seconds, 880 Hz and then C 2.
  output.nextAllowance = std::numeric_limits<std::uint64_t>::max();
  action("playAction")->trigger();
  ASSERT_TRUE(waitUntilStopped());
  EXPECT_NEAR(heard().frames() / 48000.0, 2.0, 0.01);
  EXPECT_NEAR(strongestFrequencies(heard(), 0.1, 0.9, 1).at(0), 880, 8.8);
  EXPECT_NEAR(strongestFrequencies(heard(), 1.1, 1.9, 1).at(0), 523.25113, 5.2);
}

TEST_F(PlayTest, WithNoSoundDevicePlaySaysSoAndNothingPlays) {
  putNotes(1, {kA1});
  // The output refuses to open, so Play shows the reason under the title Play and no performance
  // starts.
  output.refusal = "no sound output device was found";
  action("playAction")->trigger();
  ASSERT_EQ(ports.messages.shown.size(), 1u);
  EXPECT_EQ(ports.messages.shown[0].title, "Play");
  EXPECT_THAT(ports.messages.shown[0].text, HasSubstr("no sound output device was found"));
  EXPECT_FALSE(controls->player().playing());
  EXPECT_FALSE(action("stopAction")->isEnabled());
}

TEST_F(PlayTest, AScoreSaveWouldRefuseIsNotPlayedAndTheMessageSaysWhy) {
  putNotes(1, {kA1, kC2});
  // A frequency cell that holds text makes the score invalid. No sink is opened, and the message
  // names the track, the column and the field.
  form->trackGrids(1).setTextAt(kRowFrequency, 2, "high");
  action("playAction")->trigger();
  EXPECT_EQ(output.opened(), 0u);
  ASSERT_EQ(ports.messages.shown.size(), 1u);
  EXPECT_THAT(ports.messages.shown[0].text, HasSubstr("Track 1, column 2"));
  EXPECT_THAT(ports.messages.shown[0].text, HasSubstr("frequency"));
}

TEST_F(PlayTest, WithNoNotesThereIsNothingToPlay) {
  // Play with no notes, and Play from a column that holds only a rest, each show their own
  // message, and neither opens a sink.
  action("playAction")->trigger();
  putNotes(1, {kA1});
  form->putRest(NoteDuration::Quarter);  // a quarter rest after the note
  form->trackGrids(1).userClick(2, 2);  // selected: the rest
  action("playFromColumnAction")->trigger();
  EXPECT_EQ(output.opened(), 0u);
  EXPECT_THAT(messageTexts(), ElementsAre("There are no notes to play.",
                                          "There are no notes to play from the selected column on."));
}

TEST_F(PlayTest, CsoundsMessagesAreInTheCsoundOutputWindow) {
  putNotes(1, {kA1});
  action("playAction")->trigger();
  ASSERT_TRUE(waitUntilStopped());
  action("csoundOutputAction")->trigger();
  CsoundOutputWindow* window = controls->outputWindow();
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->isVisible());
  EXPECT_EQ(window->windowTitle(), "Csound output");
  // The start-up lines Csound wrote while playing stay in the window after the performance ends.
  EXPECT_THAT(window->text()->toPlainText().toStdString(), HasSubstr("Csound version"));

  // Lines keep arriving while it is open.
  window->findChild<QPushButton*>("csoundOutputClear")->click();
  // After Clear the text is empty, so `SECTION 1` seen afterwards must come from the second play.
  EXPECT_TRUE(window->text()->toPlainText().isEmpty());
  action("playAction")->trigger();
  ASSERT_TRUE(waitUntilStopped());
  EXPECT_TRUE(QTest::qWaitFor([&] { return window->text()->toPlainText().contains("SECTION 1"); }, 60000));
}

// The real sound output of the machine the tests run on; build machines
// have no sound card.
class PlayOnThisMachine : public ui::testing::WindowTest {
 protected:
  // Unlike `PlayTest` there are no settings or controls here; the test builds them itself around
  // the machine's own output.
  quaverly::testing::TempFolder folder;
  csound::RtAudioOutput output;
  ScriptedExportFormat format;
};

TEST_F(PlayOnThisMachine, PlayEitherPlaysOrSaysThereIsNoSoundDeviceWithoutHanging) {
  QSettings settings(QString::fromStdString(folder.file("settings.ini")), QSettings::IniFormat);
  PlayControls controls(*form, *view, output, settings, format);
  putNotes(1, {kA1});
  controls.menu()->findChild<QAction*>("playAction")->trigger();
  // An empty message list means a device opened; otherwise there must be exactly one message. In
  // either case Play must return without waiting for the performance to end.
  if (ports.messages.shown.empty()) {
    // A machine with sound: it plays until stopped.
    EXPECT_TRUE(controls.player().playing());
    controls.menu()->findChild<QAction*>("stopAction")->trigger();
    EXPECT_FALSE(controls.player().playing());
  } else {
    ASSERT_EQ(ports.messages.shown.size(), 1u);
    EXPECT_THAT(ports.messages.shown[0].text, HasSubstr("The score cannot be played"));
    EXPECT_FALSE(controls.player().playing());
  }
}

}  // namespace
}  // namespace quaverly::play::testing
