/*
 * Drives the main window from start-up to exit through the fixture's started form and its scripted
 * platform ports. It checks the state and faces start-up leaves, the audio, picture and message
 * calls it makes, what newScore resets and keeps, how a resize lays out the tabs, grids and
 * keyboard, and how the entry-mode buttons, the About window and quitting behave. A separate
 * window on its own scripted platform covers a start-up whose music service fails.
 */
#include <gtest/gtest.h>

#include "support/form_fixture.h"

namespace quaverly::testing {
namespace {

using Lifecycle = FormFixture;

TEST_F(Lifecycle, StartUpLeavesTrackOneWithItsClef) {
  EXPECT_EQ(tabs(), std::vector<std::string>{"Track 1"});
  // The selected tab index is counted from 1, so one tab gives index 1.
  EXPECT_EQ(form->trackTabs.SelectedIndex(), 1);
  // Grid index 0 is the hidden template; track 1's grid fills the tab strip's client area and is
  // frontmost.
  EXPECT_EQ(form->trackGrids.Count(), 2);  // the template and track 1
  EXPECT_EQ(names(1), std::vector<std::string>{"Clef"});
  EXPECT_EQ(grid(1).ColWidth(0), 620);
  EXPECT_TRUE(grid(1).Visible());
  EXPECT_FALSE(form->trackGrids.templateGrid().Visible());
  EXPECT_EQ(form->trackGrids.frontmost(), 1);
  EXPECT_EQ(grid(1).Left(), form->trackTabs.ClientLeft());
  EXPECT_EQ(grid(1).Top(), form->trackTabs.ClientTop());
  EXPECT_EQ(grid(1).Height(), form->trackTabs.ClientHeight());

  EXPECT_EQ(form->selCol, 1);
  EXPECT_EQ(form->entry.noteLength, 1);
  EXPECT_EQ(form->entry.noteType, 3);
  EXPECT_EQ(form->entry.noteWidth, 412);
  EXPECT_EQ(form->entry.mode, EntryMode::Append);
  EXPECT_EQ(form->lastTrack, 1);
  EXPECT_EQ(form->fileName, "");
  EXPECT_EQ(form->entry.noteIndex, 0);
  // Key 25 is "A 1", the key kA1 in the entry tests points at.
  EXPECT_EQ(noteTable().names[25], "A 1");

  // The quarter note selected on the palette, Add Note active.
  EXPECT_EQ(form->quarterNotePicture.picture(), listPicture(PictureList::PaletteFaces, 10));
  EXPECT_EQ(form->wholeNotePicture.picture(), listPicture(PictureList::PaletteFaces, 3));
  EXPECT_EQ(form->appendModeButton.picture(), listPicture(PictureList::EntryModeFaces, 4));
  EXPECT_EQ(form->insertModeButton.picture(), listPicture(PictureList::EntryModeFaces, 1));

  EXPECT_EQ(form->defaultAmplitudeBox.Text(), "70");
  // The amplitude slider shows the same 70 as its box.
  EXPECT_EQ(form->amplitudeSlider.Value(), 70);
  EXPECT_EQ(form->defaultAttackBox.Text(), "0");
  EXPECT_EQ(form->defaultReleaseBox.Text(), "0");
  EXPECT_EQ(form->defaultMiscBox.Text(), "");
  EXPECT_TRUE(form->window.Visible());
  EXPECT_EQ(form->window.Caption(), "Quaverly");
}

TEST_F(Lifecycle, StartUpOrderAndKeyboardPicture) {
  EXPECT_EQ(ports.audio.musicStarts, 1);
  EXPECT_EQ(ports.audio.soundStarts, 1);
  EXPECT_TRUE(ports.messages.shown.empty());
  // Start-up loads exactly one picture file, the keyboard bitmap, and shows it as the first
  // Keyboard picture.
  ASSERT_EQ(ports.pictures.paths.size(), 1u);
  EXPECT_EQ(ports.pictures.paths[0], "/opt/quaverly/Keyboard.bmp");
  EXPECT_EQ(form->keyboard.picture(), listPicture(PictureList::Keyboard, 1));
}

TEST_F(Lifecycle, MissingMusicServicesWarnOnceAndStartUpGoesOn) {
  ScriptedPlatform silent;
  silent.audio.musicWorks = false;
  // A window of its own, apart from the fixture's form, on a platform whose music start fails.
  MainWindow f(silent.platform());
  f.start();
  ASSERT_EQ(silent.messages.shown.size(), 1u);
  const MessageRequest& m = silent.messages.shown[0];
  EXPECT_EQ(m.text, "ERROR : Could not load DirectMusic!");
  EXPECT_EQ(m.title, "ERROR!");
  EXPECT_EQ(m.icon, MessageIcon::Warning);
  EXPECT_EQ(m.buttons, MessageButtons::Ok);
  EXPECT_EQ(f.trackTabs.Caption(1), "Track 1");
  EXPECT_EQ(f.trackGrids(1).textAt(0, 0), "Clef");
  // newScore starts both audio services again, so the failure warns a second time and each start
  // count reaches 2.
  f.newScore();
  EXPECT_EQ(silent.messages.shown.size(), 2u);
  EXPECT_EQ(silent.audio.musicStarts, 2);
  EXPECT_EQ(silent.audio.soundStarts, 2);
}

TEST_F(Lifecycle, NewAfterTracksOneThreeAndFourStartsAgain) {
  form->addTrack();
  form->addTrack();
  form->addTrack();
  selectTab(2);
  // Tracks 2, 3 and 4 were added and track 2 is deleted, leaving a gap in the numbering that
  // newScore must clear.
  form->deleteSelectedTrack();  // track 2 goes
  ASSERT_EQ(tabs(), (std::vector<std::string>{"Track 1", "Track 3", "Track 4"}));
  form->setEntryMode(EntryMode::Insert);
  form->fileName = "/tmp/some.sco";
  form->entry.noteType = 5;
  form->defaultAmplitudeBox.setText("99");
  form->selectedNoteName.setCaption("C 4");

  form->newScore();
  EXPECT_EQ(tabs(), std::vector<std::string>{"Track 1"});
  // Only the template and a fresh track 1 grid remain.
  EXPECT_EQ(form->trackGrids.indices(), (std::vector<int>{0, 1}));
  EXPECT_EQ(names(1), std::vector<std::string>{"Clef"});
  EXPECT_EQ(form->fileName, "");
  EXPECT_EQ(form->entry.mode, EntryMode::Append);
  EXPECT_EQ(form->appendModeButton.picture(), listPicture(PictureList::EntryModeFaces, 4));
  EXPECT_EQ(form->entry.noteType, 3);
  EXPECT_EQ(form->defaultAmplitudeBox.Text(), "99");  // the default boxes are left as they were
  EXPECT_EQ(form->selectedNoteName.Caption(), "");  // no note of the new score is selected
  form->addTrack();
  // Numbering starts over, so the next track is 2 again.
  EXPECT_EQ(tabs(), (std::vector<std::string>{"Track 1", "Track 2"}));
}

TEST_F(Lifecycle, LayoutRuleFollowsTheWindowWidth) {
  // At width 12000 the tabs are 360 narrower (11640), every grid including the hidden template is
  // 600 narrower (11400), and the keyboard is centred on the tabs: 11640 / 2 - 5700 = 120.
  form->window.userResize(12000, form->window.Height());
  EXPECT_EQ(form->trackTabs.Width(), 11640);
  EXPECT_EQ(form->keyboard.Left(), 120);
  EXPECT_EQ(grid(1).Width(), 11400);
  EXPECT_EQ(form->trackGrids.templateGrid().Width(), 11400);

  form->addTrack();
  form->addTrack();
  selectTab(2);
  form->deleteSelectedTrack();
  form->window.userResize(15000, form->window.Height());
  EXPECT_EQ(form->trackTabs.Width(), 14640);
  EXPECT_EQ(form->keyboard.Left(), 14640 / 2 - 5700);
  EXPECT_EQ(grid(1).Width(), 14400);
  // Track 3's grid, kept after track 2 went, follows the same rule.
  EXPECT_EQ(grid(3).Width(), 14400);
  EXPECT_EQ(form->keyboard.Top(), 4080);  // nothing else moves
  EXPECT_EQ(form->notesFrame.Left(), 8760);
}

TEST_F(Lifecycle, ExitAndClosingEndTheProgram) {
  // The Exit command and closing the window each end the program once, and neither asks first.
  form->quit();
  form->window.userClose();
  EXPECT_EQ(ports.app.quits, 2);
  EXPECT_TRUE(ports.messages.shown.empty());
}

TEST_F(Lifecycle, EntryModeButtons) {
  form->insertModeButton.userClick();
  EXPECT_EQ(form->entry.mode, EntryMode::Insert);
  // Insert active gives the append button face 3 and the insert button face 2; Append active gives
  // 4 and 1.
  EXPECT_EQ(form->appendModeButton.picture(), listPicture(PictureList::EntryModeFaces, 3));
  EXPECT_EQ(form->insertModeButton.picture(), listPicture(PictureList::EntryModeFaces, 2));
  form->appendModeButton.userClick();
  EXPECT_EQ(form->entry.mode, EntryMode::Append);
  EXPECT_EQ(form->appendModeButton.picture(), listPicture(PictureList::EntryModeFaces, 4));
  EXPECT_EQ(form->insertModeButton.picture(), listPicture(PictureList::EntryModeFaces, 1));
}

TEST_F(Lifecycle, AboutWindowDisablesTheMainWindowWhileOpen) {
  form->aboutMenuItem.userClick();
  EXPECT_TRUE(form->about.window.Visible());
  EXPECT_FALSE(form->window.Enabled());
  form->about.okButton.userClick();
  EXPECT_FALSE(form->about.window.Visible());
  EXPECT_TRUE(form->window.Enabled());
  form->aboutMenuItem.userClick();
  // Closing the About window by its frame also enables the main window again and does not quit the
  // program.
  form->about.window.userClose();
  EXPECT_TRUE(form->window.Enabled());
  EXPECT_EQ(ports.app.quits, 0);
}

}  // namespace
}  // namespace quaverly::testing
