/*
 * Exercises the file commands on a ScoreFileFixture window: the dialog request that askFileName
 * builds, Save asking only while no file name is set, Save As always asking, and a cancelled
 * dialog clearing the file name. It also covers Open and New clearing the selected-note panel and
 * the buttons and menu entries reaching the same commands. Each dialog takes its answer from
 * ports.files.answers and is cancelled when none is queued. Every request is recorded in
 * ports.files.asked, whose size counts how often a command asked.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scorefile_test_support.h"

namespace quaverly::testing {
namespace {

using FileCommands = ScoreFileFixture;

TEST_F(FileCommands, TheDialogAsksForScoreFiles) {
  // The answer is returned and also stored as the window's file name.
  ports.files.answers = {std::string("/tmp/x.sco")};
  EXPECT_EQ(form->askFileName("Open"), "/tmp/x.sco");
  EXPECT_EQ(form->fileName, "/tmp/x.sco");
  ASSERT_EQ(ports.files.asked.size(), 1u);
  const FileDialogRequest& r = ports.files.asked[0];
  EXPECT_EQ(r.title, "Open");
  ASSERT_EQ(r.filters.size(), 2u);
  EXPECT_EQ(r.filters[0].description, "Text Files (*.sco)");
  EXPECT_EQ(r.filters[0].pattern, "*.sco");
  EXPECT_EQ(r.filters[1].description, "All Files (*.*)");
  EXPECT_EQ(r.filters[1].pattern, "*.*");
  EXPECT_EQ(r.filterIndex, 1);
  EXPECT_EQ(r.defaultSuffix, "sco");
  EXPECT_EQ(r.maxFileNameLength, 32767);

  // A cancel is an empty name, stored as well, and no message.
  EXPECT_EQ(form->askFileName("Save As"), "");
  EXPECT_EQ(form->fileName, "");
  EXPECT_EQ(ports.files.asked[1].title, "Save As");
  EXPECT_TRUE(ports.messages.shown.empty());
}

TEST_F(FileCommands, SaveAsksOnceAndThenWritesToTheSameFile) {
  putNote(1, 25, 1);
  const std::string path = folder.file("a.sco");
  ports.files.answers = {path};
  form->save();
  ASSERT_EQ(ports.files.asked.size(), 1u);
  EXPECT_EQ(ports.files.asked[0].title, "Save As");
  EXPECT_EQ(form->fileName, path);
  const std::string first = readBytes(path);
  EXPECT_FALSE(first.empty());

  putNote(1, 28, 1);
  // With a file name set, Save writes without asking, and the second note makes the file longer.
  form->save();  // the menu entry is the button
  EXPECT_EQ(ports.files.asked.size(), 1u);
  EXPECT_GT(readBytes(path).size(), first.size());
}

TEST_F(FileCommands, ACancelledSaveWritesNothing) {
  putNote(1, 25, 1);
  form->save();  // the dialog is cancelled
  EXPECT_EQ(form->fileName, "");
  EXPECT_TRUE(ports.messages.shown.empty());
  // No file at all was written to the folder.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 0);
}

TEST_F(FileCommands, SaveAfterOpenWritesToTheOpenedFile) {
  const std::string path = folder.file("opened.sco");
  writeBytes(path, "i1 0 1 70 440\n");
  open(path);
  form->save();
  EXPECT_EQ(ports.files.asked.size(), 1u);
  // The one request came from the Open. The save rewrites the opened file, which now begins with
  // the ";Instrument" header.
  EXPECT_EQ(readBytes(path).substr(0, 11), ";Instrument");
}

TEST_F(FileCommands, SaveAsAlwaysAsksAndItsCancelForgetsTheFile) {
  putNote(1, 25, 1);
  const std::string a = folder.file("a.sco"), b = folder.file("b.sco");
  saveAs(a);
  saveAs(b);  // asks although a file is set
  EXPECT_EQ(ports.files.asked.size(), 2u);
  EXPECT_EQ(form->fileName, b);
  EXPECT_EQ(readBytes(a), readBytes(b));

  // The cancel clears the file name, so the following Save asks again, making four requests in
  // all.
  form->saveAs();  // cancelled
  EXPECT_EQ(form->fileName, "");
  form->save();  // asks again, cancelled again
  EXPECT_EQ(ports.files.asked.size(), 4u);
  EXPECT_EQ(ports.files.asked[3].title, "Save As");
}

TEST_F(FileCommands, ACancelledOpenKeepsTheScoreButForgetsTheFileAndTheNoteType) {
  // The cancelled Open keeps the notes but resets the file name and the entry's note type, width
  // and length.
  putNote(1, 25, 4);
  form->fileName = "/somewhere/score.sco";
  form->entry.noteType = 1;
  form->entry.noteWidth = 727;
  form->entry.noteLength = 4;
  form->open();  // the menu entry is the button; cancelled
  ASSERT_EQ(ports.files.asked.size(), 1u);
  EXPECT_EQ(ports.files.asked[0].title, "Open");
  EXPECT_EQ(names(1), (std::vector<std::string>{"Clef", "A 1"}));
  EXPECT_EQ(form->fileName, "");
  EXPECT_EQ(form->entry.noteType, 3);
  EXPECT_EQ(form->entry.noteWidth, 412);
  EXPECT_EQ(form->entry.noteLength, 1);
  EXPECT_TRUE(ports.messages.shown.empty());
}

TEST_F(FileCommands, NewForgetsTheFile) {
  const std::string path = folder.file("opened.sco");
  writeBytes(path, "i1 0 1 70 440\n");
  open(path);
  ASSERT_EQ(form->fileName, path);
  form->newScore();
  EXPECT_EQ(form->fileName, "");
}

TEST_F(FileCommands, OpenAndNewLeaveNoNoteOfTheOldScoreInTheSelectedNotePanel) {
  const std::string path = folder.file("other.sco");
  // The second field after the release is tab-separated and the lines end in CR LF. The note reads
  // back with "mine" as its other text.
  writeBytes(path, "i1 0 2 80 523.25113 0.1 0.2\tmine\r\ni1 2 1 90 440 0 0\r\n");
  TextBox* const boxes[] = {&form->durationBox, &form->amplitudeBox, &form->frequencyBox, &form->attackBox, &form->releaseBox, &form->miscBox};
  Label* const labels[] = {&form->miscLabel, &form->releaseLabel, &form->attackLabel, &form->frequencyLabel, &form->amplitudeLabel, &form->durationLabel};
  for (const bool byOpen : {true, false}) {
    SCOPED_TRACE(byOpen ? "Open" : "New");
    form->newScore();
    putNote(1, 25, 1);
    putNote(1, 40, 0.5);
    grid(1).userClick(kRowName, 2);  // the panel shows "C 3" and its six parameters
    ASSERT_EQ(form->selectedNoteName.Caption(), "C 3");
    ASSERT_EQ(form->frequencyBox.Text(), grid(1).textAt(kRowFrequency, 2));
    // Clicking the Clef hides the boxes, so the test can see that Open and New make them visible
    // again.
    grid(1).userClick(kRowName, 0);  // and the Clef hides the boxes
    ASSERT_FALSE(form->durationBox.Visible());

    if (byOpen)
      open(path);
    else
      form->newScore();
    EXPECT_EQ(form->selectedNoteName.Caption(), "");
    for (TextBox* box : boxes) {
      EXPECT_EQ(box->Text(), "") << box->name();
      EXPECT_TRUE(box->Visible()) << box->name();
    }
    for (Label* label : labels) EXPECT_TRUE(label->Visible()) << label->name();
  }
  // Emptying the boxes wrote nothing into the score that was read.
  open(path);
  EXPECT_EQ(column(1, 1), (std::vector<std::string>{"C 2", "2", "80", "523.25113", "0.1", "0.2", "mine"}));
  EXPECT_EQ(column(1, 2), (std::vector<std::string>{"A 1", "1", "90", "440", "0", "0", ""}));
}

TEST_F(FileCommands, TheButtonsAndMenuEntriesAreWired) {
  const std::string path = folder.file("wired.sco");
  putNote(1, 25, 1);
  ports.files.answers = {path};
  form->saveButton.userClick();
  EXPECT_EQ(form->fileName, path);
  ports.files.answers = {path};
  form->openButton.userClick();
  EXPECT_EQ(names(1), (std::vector<std::string>{"Clef", "A 1"}));
  ports.files.answers = {path};
  form->saveAsMenuItem.userClick();
  ports.files.answers = {path};
  form->openMenuItem.userClick();
  form->saveMenuItem.userClick();
  // The four requests come from the Save button (no file name yet), the Open button, Save As and
  // the Open menu entry. The last Save writes without asking.
  EXPECT_EQ(ports.files.asked.size(), 4u);
  EXPECT_TRUE(ports.messages.shown.empty());
}

}  // namespace
}  // namespace quaverly::testing
