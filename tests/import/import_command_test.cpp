// File > Import Csound Score... on a started window with scripted ports.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "model/track_grid.h"
#include "import/import_command.h"
#include "support/form_fixture.h"
#include "support/scripted_import_dialog.h"
#include "support/temp_folder.h"

namespace quaverly::testing {
namespace {

// Each test starts from a window with a file name and two tracks, and `before` records the tabs,
// so a refused or cancelled import can be checked as leaving both alone.
class ImportCommand : public FormFixture {
 protected:
  void SetUp() override {
    FormFixture::SetUp();
    // The command works on the fixture's form and asks the scripted dialog for choices.
    command = std::make_unique<CsoundImportCommand>(*form, dialog);
    // A score on screen that a failed import must leave alone.
    form->fileName = "/scores/mine.sco";
    form->addTrack();  // Track 2
    // Taken after adding Track 2, so it holds two tabs.
    before = tabs();
  }

  std::string write(const std::string& name, const std::string& text) {
    const std::string path = (folder / name).string();
    // Opened in binary mode so that NULs and CR bytes reach the file unchanged.
    std::ofstream(path, std::ios::binary) << text;
    return path;
  }
  void importFile(const std::string& path) {
    // The path becomes the answer to the next file prompt; with no answer queued, as in the menu
    // test, the prompt is cancelled.
    ports.files.answers.push_back(path);
    command->menuItem.userClick();
  }
  void expectUnchanged() {
    EXPECT_EQ(tabs(), before);
    EXPECT_EQ(form->fileName, "/scores/mine.sco");
  }

  ScriptedImportDialog dialog;
  std::unique_ptr<CsoundImportCommand> command;
  TempFolder temp;
  std::filesystem::path folder = temp.path();
  std::vector<std::string> before;
};

// The file prompt must ask for an existing .csd or .sco file, and cancelling it must not open the
// dialog or show any message.
TEST_F(ImportCommand, TheMenuEntryAsksForACsoundFile) {
  EXPECT_EQ(command->menuItem.Caption(), "&Import Csound Score...");
  command->menuItem.userClick();  // cancelled
  ASSERT_EQ(ports.files.asked.size(), 1u);
  EXPECT_EQ(ports.files.asked[0].title, "Import Csound Score");
  EXPECT_EQ(ports.files.asked[0].filters.at(0).pattern, "*.csd *.sco");
  EXPECT_TRUE(ports.files.asked[0].existingFile);
  EXPECT_EQ(dialog.asked, 0);
  EXPECT_TRUE(ports.messages.shown.empty());
  expectUnchanged();
}

// Track 1 reads 8.09 as A (440 Hz). The `+` start follows the note before, at 1, and `.` repeats
// the earlier field. The start of 3 leaves a one-beat gap after 2, shown as a quarter rest.
// Instrument 2's two notes at once split into tracks 2 and 3, and the f-table is counted as
// skipped.
TEST_F(ImportCommand, AnImportedScoreReplacesTheScoreAndHasNoFileName) {
  importFile(write("tune.sco",
                   "f1 0 4096 10 1\n"
                   "i1 0 1 10000 8.09\ni1 + . . 8.00\ni1 3 1 . 9.00\n"  // a beat's rest before the last
                   "i2 0 2 10000 8.00\ni2 0 2 10000 8.04\n"));           // a chord of two
  EXPECT_EQ(dialog.asked, 1);
  EXPECT_EQ(tabs(), (std::vector<std::string>{"Track 1", "Track 2", "Track 3"}));
  EXPECT_EQ(names(1), (std::vector<std::string>{"Clef", "A 1", "C 1", "1/4 R", "C 2"}));
  EXPECT_EQ(grid(1).textAt(kRowFrequency, 1), "440");
  EXPECT_EQ(grid(1).textAt(kRowAmplitude, 1), "10000");
  EXPECT_EQ(names(2), (std::vector<std::string>{"Clef", "C 1"}));
  EXPECT_EQ(names(3), (std::vector<std::string>{"Clef", "E 1"}));
  EXPECT_EQ(form->fileName, "");
  ASSERT_EQ(ports.messages.shown.size(), 1u);
  EXPECT_EQ(ports.messages.shown[0].title, "Import Csound Score");
  EXPECT_EQ(ports.messages.shown[0].text,
            "5 notes in 3 tracks; 1 statement skipped (1 f-table)\n"
            "Instrument 1: track 1\n"
            "Instrument 2: tracks 2, 3");
  // Save asks for a name rather than writing over anything.
  form->save();
  // With no file name, Save must prompt as Save As instead of writing.
  ASSERT_EQ(ports.files.asked.size(), 2u);
  EXPECT_EQ(ports.files.asked[1].title, "Save As");
}

// Undo must bring back the tabs, the notes and the file name together; redo must apply the import
// again.
TEST_F(ImportCommand, AnImportIsOneStepThatUndoTakesBackWithTheFileName) {
  form->putRest(NoteDuration::Quarter);  // a change to the score on screen
  const std::vector<std::vector<std::string>> notesBefore{names(1), names(2)};
  ASSERT_EQ(notesBefore[0].size() + notesBefore[1].size(), 3u);  // two clefs and the rest
  importFile(write("tune.sco", "i1 0 1 10000 440\ni2 0 1 10000 220\ni3 0 1 10000 110\n"));
  ASSERT_EQ(tabs(), (std::vector<std::string>{"Track 1", "Track 2", "Track 3"}));
  EXPECT_EQ(form->history.undoLabel(), "Import");

  form->undo();
  EXPECT_EQ(tabs(), before);
  EXPECT_EQ((std::vector<std::vector<std::string>>{names(1), names(2)}), notesBefore);
  EXPECT_EQ(form->fileName, "/scores/mine.sco");

  form->redo();
  EXPECT_EQ(tabs(), (std::vector<std::string>{"Track 1", "Track 2", "Track 3"}));
  EXPECT_EQ(names(1), (std::vector<std::string>{"Clef", "A 1"}));
  EXPECT_EQ(form->fileName, "");
}

// For 440 the dialog offers hertz, and the preview has one row per note. The scripted answer, not
// the offered choice, decides how the notes are made, so the first note's frequency keeps its
// written 8.09.
TEST_F(ImportCommand, TheDialogShowsEachInstrumentsChoiceAndPreviewAndItsChangesCount) {
  dialog.answer = std::vector<InstrumentChoice>{{{5, PitchUnit::Hz}, 4, PitchSource::User}};
  importFile(write("tune.sco", "i1 0 1 0.5 8.09\ni1 1 1 0.5 440\n"));
  ASSERT_EQ(dialog.offered.size(), 1u);
  EXPECT_EQ(dialog.offered[0].pitch, (PitchChoice{5, PitchUnit::Hz}));  // 440 is no pch: hertz
  ASSERT_EQ(dialog.previews.at(0).size(), 2u);
  EXPECT_EQ(dialog.previews[0][1].frequency, "440");
  // The user's choice, not the offered one, makes the notes.
  EXPECT_EQ(grid(1).textAt(kRowFrequency, 1), "8.09");
}

// Cancelling after the file is chosen must show no message and leave the score and name as they
// were.
TEST_F(ImportCommand, CancellingTheDialogChangesNothing) {
  dialog.cancel = true;
  importFile(write("tune.sco", "i1 0 1 100 8.09\n"));
  EXPECT_EQ(dialog.asked, 1);
  EXPECT_TRUE(ports.messages.shown.empty());
  expectUnchanged();
}

TEST_F(ImportCommand, ABadFileIsRefusedWithTheReasonAndNothingChanges) {
  struct BadFile {
    const char* name;
    std::string bytes;
    std::string reason;
  };
  const BadFile files[] = {
      {"picture.sco", std::string("\x89PNG\r\n\x1a\n\0\0", 10), "not a score text"},
      {"broken.sco", "i1 0 1 100 440\n}\n", "Csound said:\nunmatched } in score"},
      {"tables.sco", "f1 0 16 10 1\n", "holds no notes"},
  };
  for (const BadFile& f : files) {
    // Cleared on each pass, so exactly one message per file can be checked.
    ports.messages.shown.clear();
    const std::string path = write(f.name, f.bytes);
    importFile(path);
    ASSERT_EQ(ports.messages.shown.size(), 1u) << f.name;
    const MessageRequest& shown = ports.messages.shown[0];
    EXPECT_EQ(shown.icon, MessageIcon::Warning);
    // rfind at position 0 checks that the text starts with this prefix.
    EXPECT_EQ(shown.text.rfind("Could not import \"" + path + "\".\n\n", 0), 0u) << shown.text;
    EXPECT_NE(shown.text.find(f.reason), std::string::npos) << shown.text;
    EXPECT_NE(shown.text.find("The score on screen is unchanged."), std::string::npos);
    EXPECT_EQ(dialog.asked, 0);
    expectUnchanged();
  }
}

// The import still succeeds with the undefined macro; Csound's warning follows the summary after a
// blank line, naming the macro.
TEST_F(ImportCommand, CsoundsWarningsAboutAScoreItPlaysFollowTheSummary) {
  importFile(write("macro.sco", "i1 0 1 100 440\ni1 1 1 100 $UNDEFINED\n"));
  ASSERT_EQ(ports.messages.shown.size(), 1u);
  EXPECT_NE(ports.messages.shown[0].text.find("\n\nCsound said:\n"), std::string::npos);
  EXPECT_NE(ports.messages.shown[0].text.find("$UNDEFINED"), std::string::npos);
}

}  // namespace
}  // namespace quaverly::testing
