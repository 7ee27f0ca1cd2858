// Undo and Redo of every kind of change: the score comes back exactly (the
// saved file to the byte), and so does the place the user worked at.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "history_fixture.h"

namespace quaverly::testing {
namespace {

// One kind of change for the parameterised test, together with the label the Edit menu must show
// for it.
struct EditCase {
  const char* name;
  std::function<void(HistoryFixture&)> setUp;  // the score before the change
  std::function<void(HistoryFixture&)> select;  // what the user picks for it, no change (may be empty)
  std::function<void(HistoryFixture&)> change;
  const char* label;
};

// Lets googletest print a case by its name rather than as raw bytes.
void PrintTo(const EditCase& c, std::ostream* os) { *os << c.name; }

// The case functions are free functions that take a HistoryFixture, so they cannot reach its
// protected helpers; these public forwarders expose those helpers to them.
class UndoEachChange : public HistoryFixture, public ::testing::WithParamInterface<EditCase> {
 public:
  // Gives the cases' functions the fixture's helpers.
  void keyNotesFor(int count) { keyNotes(count); }
  void clickColumnFor(int col) { clickColumn(col); }
  void dragFor(int from, int to) { dragColumns(from, to); }
  void typeFor(TextBox& box, const std::string& text) { type(box, text); }
  void clickKeyFor(KeyPlace at) { clickKey(at); }
  std::string fileFor(const std::string& name) { return folder.file(name); }
  void openFor(const std::string& path) { openFile(path); }
  void saveAsFor(const std::string& path) { saveAs(path); }
  MainWindow& window() { return *form; }
  ScriptedPlatform& scripted() { return ports; }
};

// This downcast holds because the only fixture the cases ever receive is the test's own *this,
// which is an UndoEachChange.
UndoEachChange& as(HistoryFixture& f) { return static_cast<UndoEachChange&>(f); }

// Three notes, a rest and a note on track 1; the note "A 3" selected.
void someNotes(HistoryFixture& f) {
  auto& t = as(f);
  // keyNotes starts with kA1 and alternates, so the columns after column 0 are A1, A3, A1, the
  // rest and A1; column 2 is therefore the "A 3".
  t.keyNotesFor(3);
  t.window().quarterRestButton.userClick();
  t.keyNotesFor(1);
  t.clickColumnFor(2);
}

// Three tracks with notes, the second selected.
void threeTracks(HistoryFixture& f) {
  auto& t = as(f);
  // Track t gets t + 1 notes (2, 3 and 4), and each added track is selected before its notes are
  // keyed.
  for (int track = 1; track <= 3; ++track) {
    if (track > 1) t.window().addTrack();
    t.window().trackTabs.userSelect(track);
    t.keyNotesFor(track + 1);
  }
  t.window().trackTabs.userSelect(2);
  t.clickColumnFor(1);
}

const EditCase kEditCases[] = {
    {"NoteAdded", someNotes, {}, [](HistoryFixture& f) { as(f).clickKeyFor(kA3); }, "Add Note"},
    {"NoteInserted", someNotes, {},
     [](HistoryFixture& f) {
       as(f).window().insertModeButton.userClick();
       as(f).clickKeyFor(kA1);
     },
     "Insert Note"},
    {"RestAdded", someNotes, {}, [](HistoryFixture& f) { as(f).window().eighthRestButton.userClick(); }, "Add Rest"},
    {"RestInserted", someNotes, {},
     [](HistoryFixture& f) {
       as(f).window().insertModeButton.userClick();
       as(f).window().wholeRestButton.userClick();
     },
     "Insert Rest"},
    {"OneNoteRemoved", someNotes, {}, [](HistoryFixture& f) { as(f).window().removeNoteButton.userClick(); },
     "Remove Note"},
    {"RangeRemoved", [](HistoryFixture& f) { as(f).keyNotesFor(600); },
     [](HistoryFixture& f) {
       as(f).clickColumnFor(7);
       // The drag runs backward from 549 to 50 and so covers 549 - 50 + 1 = 500 columns, which
       // matches the label.
       as(f).dragFor(549, 50);
     },
     [](HistoryFixture& f) { as(f).window().tracks.selectedGrid()->userKeyDown(46, 0); },
     "Remove 500 Notes"},
    {"LastNoteRemoved", someNotes, [](HistoryFixture& f) { as(f).clickColumnFor(5); },
     [](HistoryFixture& f) { as(f).window().removeNoteButton.userClick(); },
     "Remove Note"},
    {"FrequencyTyped", someNotes, {},
     [](HistoryFixture& f) {
       // Four edits of the same box on the same note, which the test counts as a single step.
       for (const char* text : {"4", "44", "441", "441.5"}) as(f).typeFor(as(f).window().frequencyBox, text);
     },
     "Change Frequency"},
    {"OtherTextTyped", someNotes, {},
     [](HistoryFixture& f) { as(f).typeFor(as(f).window().miscBox, "two\nlines"); }, "Change Misc"},
    {"TrackAdded", threeTracks, {}, [](HistoryFixture& f) { as(f).window().addTrackButton.userClick(); }, "Add Track"},
    {"MiddleTrackDeleted", threeTracks, {}, [](HistoryFixture& f) { as(f).window().deleteTrackButton.userClick(); },
     "Delete Track"},
    {"FirstTrackDeleted", threeTracks, [](HistoryFixture& f) { as(f).window().trackTabs.userSelect(1); },
     [](HistoryFixture& f) { as(f).window().deleteTrackButton.userClick(); },
     "Delete Track"},
    {"FileOpened", threeTracks, {},
     [](HistoryFixture& f) {
       auto& t = as(f);
       const std::string other = t.fileFor("other.sco");
       writeBytes(other, "i 7 0 1 70 220 0 0\r\ni 7 1 0.5 70 440 0 0\r\n");
       t.openFor(other);
     },
     "Open"},
};

TEST_P(UndoEachChange, UndoGivesBackTheScoreAndPlaceAndRedoTheChange) {
  const EditCase& c = GetParam();
  c.setUp(*this);
  // Saving first leaves a file on disk and puts a file name into both images, so the Save done
  // after the undo can be compared byte for byte.
  saveAs(folder.file("score.sco"));
  const std::string savedBefore = readBytes(folder.file("score.sco"));
  // Selection runs after the save and before the snapshots, so the recorded place is the one the
  // user picked, and no step is added.
  if (c.select) c.select(*this);
  const std::string before = scoreImage(*form);
  const EditPlace placeBefore = form->currentPlace();
  const std::size_t stepsBefore = form->history.done();

  c.change(*this);
  const std::string after = scoreImage(*form);
  const EditPlace placeAfter = form->currentPlace();
  ASSERT_NE(after, before) << "the change changed nothing";
  // A change must add exactly one step, even a change built from several edits.
  EXPECT_EQ(form->history.done(), stepsBefore + 1) << "one change, one step";
  EXPECT_EQ(form->history.undoLabel(), c.label);
  EXPECT_EQ(form->undoMenuItem.Caption(), std::string("&Undo ") + c.label);

  // Undo must restore both the score and the place. A Save to the same file must then write
  // exactly the bytes that were saved before the change.
  form->undo();
  EXPECT_EQ(scoreImage(*form), before);
  EXPECT_EQ(form->currentPlace(), placeBefore);
  EXPECT_EQ(form->history.redoLabel(), c.label);
  form->saveButton.userClick();
  EXPECT_EQ(readBytes(folder.file("score.sco")), savedBefore);
  EXPECT_EQ(savedText(*form), savedBefore);

  // Redo must restore the changed score and the place the change left behind.
  form->redo();
  EXPECT_EQ(scoreImage(*form), after);
  EXPECT_EQ(form->currentPlace(), placeAfter);

  // Again, as the user goes back and forth.
  form->undo();
  EXPECT_EQ(scoreImage(*form), before);
  form->redo();
  EXPECT_EQ(scoreImage(*form), after);
}

// Each test instance is named after its case, for example NoteAdded.
INSTANTIATE_TEST_SUITE_P(Changes, UndoEachChange, ::testing::ValuesIn(kEditCases),
                         [](const ::testing::TestParamInfo<EditCase>& info) { return info.param.name; });

using UndoHistory = HistoryFixture;

TEST_F(UndoHistory, UndoBringsTheSelectedNoteBackIntoThePanel) {
  // Two edits on two notes: a frequency on column 2, then an amplitude on column 3.
  keyNotes(3);
  clickColumn(2);
  type(form->frequencyBox, "100");
  clickColumn(3);
  type(form->amplitudeBox, "90");
  ASSERT_EQ(form->selectedNoteName.Caption(), "A 1");

  form->undo();
  // The first undo returns column 3's amplitude to 70, and the panel shows that value.
  EXPECT_EQ(grid(1).textAt(kRowAmplitude, 3), "70");
  EXPECT_EQ(form->amplitudeBox.Text(), "70");
  form->undo();
  // The second undo goes back to the frequency edit on column 2, so column 2 is selected again and
  // the marker row highlights it.
  EXPECT_EQ(form->selCol, 2);
  EXPECT_EQ(form->selectedNoteName.Caption(), "A 3");
  EXPECT_EQ(form->frequencyBox.Text(), grid(1).textAt(kRowFrequency, 2));
  EXPECT_EQ(grid(1).backColorAt(kRowMarker, 2), Colour::activeTitleBar());
  EXPECT_EQ(grid(1).backColorAt(kRowMarker, 3), Colour::white());
  // Showing the note wrote nothing into another one.
  EXPECT_EQ(grid(1).textAt(kRowAmplitude, 3), "70");
}

TEST_F(UndoHistory, TypingIsOneStepPerBoxAndNote) {
  keyNotes(3);
  clickColumn(1);
  const std::string untouched = scoreImage(*form);
  const std::size_t start = form->history.done();
  // Three edits of one box on one note make one step, start + 1; the amplitude run makes start +
  // 2, the next note start + 3, and typing after losing focus start + 4.
  for (const char* text : {"1", "10", "100"}) type(form->frequencyBox, text);
  EXPECT_EQ(form->history.done(), start + 1);
  for (const char* text : {"8", "80"}) type(form->amplitudeBox, text);
  EXPECT_EQ(form->history.done(), start + 2) << "another box, another step";
  clickColumn(2);
  type(form->amplitudeBox, "81");
  EXPECT_EQ(form->history.done(), start + 3) << "another note, another step";
  form->amplitudeBox.userLostFocus();
  type(form->amplitudeBox, "82");
  EXPECT_EQ(form->history.done(), start + 4) << "leaving the box ends the run";
  // Undo takes done back to start + 3, and the new typing records start + 4 again while dropping
  // the undone step.
  form->undo();
  type(form->amplitudeBox, "83");
  EXPECT_EQ(form->history.done(), start + 4) << "undo ends the run";
  EXPECT_FALSE(form->history.canRedo());

  // Four undos from start + 4 reach start, which proves that refilling the boxes after each undo
  // recorded nothing.
  for (int i = 0; i < 4; ++i) form->undo();
  EXPECT_EQ(scoreImage(*form), untouched);
  // Text the program puts into the boxes to show a note is no typing.
  EXPECT_EQ(form->history.done(), start);
}

TEST_F(UndoHistory, NothingChangedIsNoStep) {
  const std::size_t start = form->history.done();
  clickColumn(0);
  type(form->frequencyBox, "440");  // the Clef is never written
  form->removeNoteButton.userClick();  // nor removed
  // Cancel answers the delete confirmation, and opening a missing file leaves the score as it was.
  ports.messages.answers = {MessageAnswer::Cancel};
  form->deleteTrackButton.userClick();
  openFile(folder.file("missing.sco"));
  EXPECT_EQ(form->history.done(), start);
  EXPECT_FALSE(form->undoMenuItem.Enabled());
  EXPECT_EQ(form->undoMenuItem.Caption(), "&Undo");
}

TEST_F(UndoHistory, EditMenuNamesTheStepsAndGreysWhenThereIsNone) {
  EXPECT_FALSE(form->undoMenuItem.Enabled());
  EXPECT_FALSE(form->redoMenuItem.Enabled());
  EXPECT_EQ(form->undoMenuItem.shortcut(), StandardKey::Undo);
  EXPECT_EQ(form->redoMenuItem.shortcut(), StandardKey::Redo);
  // Two notes give three columns, counting column 0; two undos leave 1 and one redo gives 2.
  keyNotes(2);
  EXPECT_TRUE(form->undoMenuItem.Enabled());
  EXPECT_EQ(form->undoMenuItem.Caption(), "&Undo Add Note");
  form->undoMenuItem.userClick();
  form->undoMenuItem.userClick();
  EXPECT_EQ(grid(1).Cols(), 1);
  EXPECT_FALSE(form->undoMenuItem.Enabled());
  EXPECT_EQ(form->redoMenuItem.Caption(), "&Redo Add Note");
  form->redoMenuItem.userClick();
  EXPECT_EQ(grid(1).Cols(), 2);
  // A greyed item does nothing when chosen.
  form->redoMenuItem.userClick();
  // The first extra click redoes back to 3 columns, and the second click meets a greyed item.
  form->redoMenuItem.userClick();
  EXPECT_EQ(grid(1).Cols(), 3);
  EXPECT_FALSE(form->redoMenuItem.Enabled());
  EXPECT_EQ(form->redoMenuItem.Caption(), "&Redo");
}

TEST_F(UndoHistory, ANewChangeDropsTheUndoneOnes) {
  // Three notes, then two undos, leave only the first note, so the rest takes column 2 and the two
  // undone notes can no longer be redone.
  keyNotes(3);
  form->undo();
  form->undo();
  form->eighthRestButton.userClick();
  EXPECT_FALSE(form->history.canRedo());
  EXPECT_EQ(grid(1).textAt(kRowName, 2), "1/8 R");
  form->undo();
  // Two undos remove the rest and the first note, which leaves column 0 alone.
  form->undo();
  EXPECT_EQ(grid(1).Cols(), 1);
  EXPECT_FALSE(form->history.canUndo());
}

TEST_F(UndoHistory, NewForgetsTheHistory) {
  keyNotes(2);
  form->newMenuItem.userClick();
  // New empties the history, greys Undo and counts the fresh score as saved.
  EXPECT_FALSE(form->history.canUndo());
  EXPECT_FALSE(form->undoMenuItem.Enabled());
  EXPECT_TRUE(form->history.isClean());
}

TEST_F(UndoHistory, UndoOfOpenBringsBackTheScoreAndItsFileName) {
  // Mine is saved after two notes; the third note makes it unsaved again before the other file is
  // opened.
  keyNotes(2);
  saveAs(folder.file("mine.sco"));
  keyNotes(1);
  const std::string mine = scoreImage(*form);
  const std::string opened = folder.file("theirs.sco");
  writeBytes(opened, "i 3 0 2 70 880 0 0\r\n");
  openFile(opened);
  EXPECT_EQ(form->fileName, opened);
  EXPECT_EQ(form->tracks.selectedNumber(), 3);
  EXPECT_TRUE(form->history.isClean());

  form->undo();
  EXPECT_EQ(scoreImage(*form), mine);
  EXPECT_EQ(form->fileName, folder.file("mine.sco"));
  EXPECT_FALSE(form->history.isClean()) << "a note was put after the last save";
  // One more undo goes back to before the third note. The two redos pass through that note to the
  // opened file, which matches its file on disk, so the history is clean there.
  form->undo();
  form->redo();
  form->redo();
  EXPECT_EQ(form->fileName, opened);
  EXPECT_TRUE(form->history.isClean());
  // Save writes the score on screen to the file on screen.
  form->saveButton.userClick();
  EXPECT_EQ(readBytes(opened), savedText(*form));
  EXPECT_NE(readBytes(opened).find("880"), std::string::npos);
}

TEST_F(UndoHistory, AnAddedTrackUndoneGivesItsNumberAgain) {
  // Undoing an added track also winds lastTrack back from 3 to 2, so the next track added takes
  // number 3 again and the tabs have no gap.
  form->addTrack();
  form->addTrack();
  EXPECT_EQ(form->lastTrack, 3);
  form->undo();
  EXPECT_EQ(form->lastTrack, 2);
  form->addTrack();
  EXPECT_EQ(tabs(), (std::vector<std::string>{"Track 1", "Track 2", "Track 3"}));
}

TEST_F(UndoHistory, ADeletedTrackComesBackWithItsGridAtItsTab) {
  // Track 1 holds two notes, so three columns, before the track is deleted and the deletion
  // undone.
  keyNotes(2);
  form->addTrack();
  form->addTrack();
  selectTab(1);
  form->deleteSelectedTrack();
  EXPECT_EQ(tabs(), (std::vector<std::string>{"Track 2", "Track 3"}));
  form->undo();
  EXPECT_EQ(tabs(), (std::vector<std::string>{"Track 1", "Track 2", "Track 3"}));
  EXPECT_EQ(form->tracks.selectedNumber(), 1);
  EXPECT_EQ(form->trackGrids.frontmost(), 1);
  // The grid takes clicks and keys again.
  EXPECT_EQ(grid(1).Cols(), 3);
  clickColumn(1);
  // After the click, this key removes the selected column and the grid drops from 3 columns to 2,
  // which shows that the restored grid still handles input.
  form->tracks.selectedGrid()->userKeyDown(46, 0);
  EXPECT_EQ(grid(1).Cols(), 2);
}

}  // namespace
}  // namespace quaverly::testing
