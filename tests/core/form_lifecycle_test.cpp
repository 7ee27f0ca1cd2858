#include <gtest/gtest.h>

#include "support/form_fixture.h"

namespace quaverly::testing {
namespace {

using Lifecycle = FormFixture;

TEST_F(Lifecycle, StartUpLeavesTrackOneWithItsClef) {
  EXPECT_EQ(tabs(), std::vector<std::string>{"Track 1"});
  EXPECT_EQ(form->TS1.SelectedIndex(), 1);
  EXPECT_EQ(form->MSF1.Count(), 2);  // the template and track 1
  EXPECT_EQ(names(1), std::vector<std::string>{"Clef"});
  EXPECT_EQ(grid(1).ColWidth(0), 620);
  EXPECT_TRUE(grid(1).Visible());
  EXPECT_FALSE(form->MSF1.templateGrid().Visible());
  EXPECT_EQ(form->MSF1.frontmost(), 1);
  EXPECT_EQ(grid(1).Left(), form->TS1.ClientLeft());
  EXPECT_EQ(grid(1).Top(), form->TS1.ClientTop());
  EXPECT_EQ(grid(1).Height(), form->TS1.ClientHeight());

  EXPECT_EQ(form->selCol, 1);
  EXPECT_EQ(form->entry.noteLength, 1);
  EXPECT_EQ(form->entry.noteType, 3);
  EXPECT_EQ(form->entry.noteWidth, 412);
  EXPECT_EQ(form->entry.mode, EntryMode::Append);
  EXPECT_EQ(form->lastTrack, 1);
  EXPECT_EQ(form->fileName, "");
  EXPECT_EQ(form->entry.noteIndex, 0);
  EXPECT_EQ(noteTable().names[25], "A 1");

  // The quarter note selected on the palette, Add Note active.
  EXPECT_EQ(form->Image4.picture(), listPicture(PictureList::Notetypes, 10));
  EXPECT_EQ(form->Image2.picture(), listPicture(PictureList::Notetypes, 3));
  EXPECT_EQ(form->Command1.picture(), listPicture(PictureList::Control, 4));
  EXPECT_EQ(form->Command3.picture(), listPicture(PictureList::Control, 1));

  EXPECT_EQ(form->Text10.Text(), "70");
  EXPECT_EQ(form->VScroll1.Value(), 70);
  EXPECT_EQ(form->Text7.Text(), "0");
  EXPECT_EQ(form->Text8.Text(), "0");
  EXPECT_EQ(form->Text9.Text(), "");
  EXPECT_TRUE(form->window.Visible());
  EXPECT_EQ(form->window.Caption(), "Quaverly");
}

TEST_F(Lifecycle, StartUpOrderAndKeyboardPicture) {
  EXPECT_EQ(ports.audio.musicStarts, 1);
  EXPECT_EQ(ports.audio.soundStarts, 1);
  EXPECT_TRUE(ports.messages.shown.empty());
  ASSERT_EQ(ports.pictures.paths.size(), 1u);
  EXPECT_EQ(ports.pictures.paths[0], "/opt/quaverly/Keyboard.bmp");
  EXPECT_EQ(form->Image1.picture(), listPicture(PictureList::Keyboard, 1));
}

TEST_F(Lifecycle, MissingMusicServicesWarnOnceAndStartUpGoesOn) {
  ScriptedPlatform silent;
  silent.audio.musicWorks = false;
  Form1 f(silent.platform());
  f.Form_Load();
  ASSERT_EQ(silent.messages.shown.size(), 1u);
  const MessageRequest& m = silent.messages.shown[0];
  EXPECT_EQ(m.text, "ERROR : Could not load DirectMusic!");
  EXPECT_EQ(m.title, "ERROR!");
  EXPECT_EQ(m.icon, MessageIcon::Warning);
  EXPECT_EQ(m.buttons, MessageButtons::Ok);
  EXPECT_EQ(f.TS1.Caption(1), "Track 1");
  EXPECT_EQ(f.MSF1(1).textAt(0, 0), "Clef");
  f.newa_Click();
  EXPECT_EQ(silent.messages.shown.size(), 2u);
  EXPECT_EQ(silent.audio.musicStarts, 2);
  EXPECT_EQ(silent.audio.soundStarts, 2);
}

TEST_F(Lifecycle, NewAfterTracksOneThreeAndFourStartsAgain) {
  form->Command4_Click();
  form->Command4_Click();
  form->Command4_Click();
  selectTab(2);
  form->Command5_Click();  // track 2 goes
  ASSERT_EQ(tabs(), (std::vector<std::string>{"Track 1", "Track 3", "Track 4"}));
  form->Command3_Click();
  form->fileName = "/tmp/some.sco";
  form->entry.noteType = 5;
  form->Text10.setText("99");
  form->Label8.setCaption("C 4");

  form->newa_Click();
  EXPECT_EQ(tabs(), std::vector<std::string>{"Track 1"});
  EXPECT_EQ(form->MSF1.indices(), (std::vector<int>{0, 1}));
  EXPECT_EQ(names(1), std::vector<std::string>{"Clef"});
  EXPECT_EQ(form->fileName, "");
  EXPECT_EQ(form->entry.mode, EntryMode::Append);
  EXPECT_EQ(form->Command1.picture(), listPicture(PictureList::Control, 4));
  EXPECT_EQ(form->entry.noteType, 3);
  EXPECT_EQ(form->Text10.Text(), "99");  // the default boxes are left as they were
  EXPECT_EQ(form->Label8.Caption(), "");  // no note of the new score is selected
  form->Command4_Click();
  EXPECT_EQ(tabs(), (std::vector<std::string>{"Track 1", "Track 2"}));
}

TEST_F(Lifecycle, LayoutRuleFollowsTheWindowWidth) {
  form->window.userResize(12000, form->window.Height());
  EXPECT_EQ(form->TS1.Width(), 11640);
  EXPECT_EQ(form->Image1.Left(), 120);
  EXPECT_EQ(grid(1).Width(), 11400);
  EXPECT_EQ(form->MSF1.templateGrid().Width(), 11400);

  form->Command4_Click();
  form->Command4_Click();
  selectTab(2);
  form->Command5_Click();
  form->window.userResize(15000, form->window.Height());
  EXPECT_EQ(form->TS1.Width(), 14640);
  EXPECT_EQ(form->Image1.Left(), 14640 / 2 - 5700);
  EXPECT_EQ(grid(1).Width(), 14400);
  EXPECT_EQ(grid(3).Width(), 14400);
  EXPECT_EQ(form->Image1.Top(), 4080);  // nothing else moves
  EXPECT_EQ(form->Frame1.Left(), 8760);
}

TEST_F(Lifecycle, ExitAndClosingEndTheProgram) {
  form->exita_Click();
  form->window.userClose();
  EXPECT_EQ(ports.app.quits, 2);
  EXPECT_TRUE(ports.messages.shown.empty());
}

TEST_F(Lifecycle, EntryModeButtons) {
  form->Command3.userClick();
  EXPECT_EQ(form->entry.mode, EntryMode::Insert);
  EXPECT_EQ(form->Command1.picture(), listPicture(PictureList::Control, 3));
  EXPECT_EQ(form->Command3.picture(), listPicture(PictureList::Control, 2));
  form->Command1.userClick();
  EXPECT_EQ(form->entry.mode, EntryMode::Append);
  EXPECT_EQ(form->Command1.picture(), listPicture(PictureList::Control, 4));
  EXPECT_EQ(form->Command3.picture(), listPicture(PictureList::Control, 1));
}

TEST_F(Lifecycle, AboutWindowDisablesTheMainWindowWhileOpen) {
  form->aboutb.userClick();
  EXPECT_TRUE(form->Form3.window.Visible());
  EXPECT_FALSE(form->window.Enabled());
  form->Form3.Command1.userClick();
  EXPECT_FALSE(form->Form3.window.Visible());
  EXPECT_TRUE(form->window.Enabled());
  form->aboutb.userClick();
  form->Form3.window.userClose();
  EXPECT_TRUE(form->window.Enabled());
  EXPECT_EQ(ports.app.quits, 0);
}

}  // namespace
}  // namespace quaverly::testing
