/*
 * Drives Open through the score-file fixture: each test writes bytes to a file, opens it and
 * checks the tabs, grid cells, pictures, widths and note-entry settings that come back. No rest is
 * ever a line of the file; rests are rebuilt from the gap between the end of an instrument's note
 * and the start of its next one. A failed Open must leave everything stateOf reads as it was and
 * show exactly one warning.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>
#include <vector>

#include "scorefile_test_support.h"

namespace quaverly::testing {
namespace {

using ScoreOpen = ScoreFileFixture;

const std::string kHeader = ";Instrument\tStart\tLength\tAmplitude\tFrequency\tAttack\tRelease\tOther\r\n";
// The exact bytes Save writes for two notes, padding, trailing tabs and blank lines included, so
// that saving after opening can be compared byte for byte.
const std::string kExample = kHeader +
                             "\r\n"
                             "i1        0  1  70    440    0  0\t\r\n"
                             "i1        1  0.5  70    523.25113  0  0\t\r\n"
                             "\r\n"
                             "\r\n";

TEST_F(ScoreOpen, TheExampleFileComesBack) {
  const std::string path = folder.file("example.sco");
  writeBytes(path, kExample);
  putNote(1, 40, 4);  // the score before is thrown away
  // Set before opening to show that Open resets the entry to the quarter note, type 3 with length
  // 1.
  form->entry.noteType = 1;
  open(path);
  EXPECT_TRUE(ports.messages.shown.empty());
  EXPECT_EQ(tabs(), std::vector<std::string>{"Track 1"});
  // Column 0 holds the clef, so two notes make three columns.
  ASSERT_EQ(grid(1).Cols(), 3);
  // Rows from the top: the name, derived from the frequency, then length, amplitude, frequency,
  // attack, release and other.
  EXPECT_EQ(column(1, 1), (std::vector<std::string>{"A 1", "1", "70", "440", "0", "0", ""}));
  EXPECT_EQ(column(1, 2), (std::vector<std::string>{"C 2", "0.5", "70", "523.25113", "0", "0", ""}));
  EXPECT_EQ(grid(1).pictureAt(kRowPicture, 1), staffNotePicture(3, 25));
  EXPECT_EQ(grid(1).pictureAt(kRowPicture, 2), staffNotePicture(4, 28));
  EXPECT_EQ(grid(1).ColWidth(1), 412);
  EXPECT_EQ(grid(1).Col(), 2);
  EXPECT_EQ(form->fileName, path);
  EXPECT_EQ(form->entry.noteType, 3);
  EXPECT_EQ(form->entry.noteLength, 1);
  EXPECT_EQ(form->entry.noteWidth, 412);

  // Saving what was opened gives the same bytes.
  form->save();
  EXPECT_EQ(ports.files.asked.size(), 1u);
  EXPECT_EQ(readBytes(path), kExample);
}

TEST_F(ScoreOpen, GapsComeBackAsRests) {
  form->defaultAmplitudeBox.setText("55");  // rests take the boxes' defaults
  const std::string path = folder.file("rests.sco");
  writeBytes(path,
             "i1 0 1 70 440\n"
             "i1 2 1 70 440\n"        // a quarter rest before
             "i1 10 0.5 70 440\n"     // 7 beats: whole, half, quarter
             "i1 10.875 1 70 440\n"   // 0.375: sixteenth and a thirty-second of 0.125
             "i1 11.975 1 70 440\n");  // 0.1: one thirty-second of 0.1
  open(path);
  // Column numbers below index this list, with the clef at 0; each gap becomes standard rests,
  // longest first.
  const std::vector<std::string> expectedNames = {"Clef",  "A 1",    "1/4 R",  "A 1",    "1 R",    "1/2 R", "1/4 R",
                                                  "A 1",   "1/16 R", "1/32 R", "A 1",    "1/32 R", "A 1"};
  EXPECT_EQ(names(1), expectedNames);
  // A rest takes its amplitude from the default box, -1 as its frequency and 0 for attack and
  // release.
  EXPECT_EQ(column(1, 2), (std::vector<std::string>{"1/4 R", "1", "55", "-1", "0", "0", ""}));
  EXPECT_EQ(grid(1).pictureAt(kRowPicture, 2), listPicture(PictureList::StaffRests, 3));
  EXPECT_EQ(grid(1).ColWidth(2), 412);
  EXPECT_EQ(grid(1).ColWidth(4), 727);
  EXPECT_EQ(grid(1).pictureAt(kRowPicture, 4), listPicture(PictureList::StaffRests, 6));
  EXPECT_EQ(grid(1).ColWidth(5), 547);
  // The thirty-second rest of the 0.375 gap keeps the standard 0.125, while the one at column 11
  // holds the whole 0.1 gap, which is shorter than any standard rest.
  EXPECT_EQ(grid(1).textAt(kRowLength, 9), "0.125");
  EXPECT_EQ(grid(1).pictureAt(kRowPicture, 9), listPicture(PictureList::StaffRests, 1));
  EXPECT_EQ(grid(1).textAt(kRowLength, 11), "0.1");
}

TEST_F(ScoreOpen, TwoQuarterRestsComeBackAsOneHalfRest) {
  putNote(1, 25, 1);
  putRest(1, 91);
  putRest(1, 91);
  putNote(1, 25, 1);
  const std::string path = folder.file("two.sco");
  saveAs(path);
  const std::string saved = readBytes(path);
  open(path);
  // The file holds no rest lines, only a two-beat gap between the notes, so Open gives one half
  // rest for the two.
  EXPECT_EQ(names(1), (std::vector<std::string>{"Clef", "A 1", "1/2 R", "A 1"}));
  form->save();
  // Either pair of rests writes the same gap, so the bytes match the first save.
  EXPECT_EQ(readBytes(path), saved);
}

TEST_F(ScoreOpen, PitchAndNoteTypeComeFromFrequencyAndLength) {
  const std::string path = folder.file("kinds.sco");
  writeBytes(path,
             "i1 0 0.125 70 440\n"
             "i1 0.125 0.2 70 445\n"
             "i1 0.325 1 70 110\n"
             "i1 1.325 1.5 70 50\n"
             "i1 2.825 3 70 16744.03618\n"
             "i1 5.825 1 70 20000\n");
  open(path);
  // 110 and 50 both give the lowest pitch, 1 in the pictures, and 16744.03618 and 20000 both give
  // the highest, 88: a frequency past an end of the table gives that end.
  EXPECT_EQ(names(1), (std::vector<std::string>{"Clef", "A 1", "A# 1", "A -1", "A -1", "C 7", "C 7"}));
  const std::vector<Picture> pictures = {staffNotePicture(6, 25), staffNotePicture(5, 26), staffNotePicture(3, 1),
                                         staffNotePicture(2, 1),  staffNotePicture(1, 88), staffNotePicture(3, 88)};
  // Lengths 0.125, 0.2 and 1 share one width; only 1.5 and 3 are wider.
  const std::vector<int> widths = {412, 412, 412, 547, 727, 412};
  for (int c = 1; c <= 6; ++c) {
    SCOPED_TRACE(c);
    EXPECT_EQ(grid(1).pictureAt(kRowPicture, c), pictures[c - 1]);
    EXPECT_EQ(grid(1).ColWidth(c), widths[c - 1]);
  }
  // The cells keep the file's numbers.
  EXPECT_EQ(grid(1).textAt(kRowFrequency, 4), "50");
  EXPECT_EQ(grid(1).textAt(kRowFrequency, 6), "20000");
  EXPECT_EQ(grid(1).textAt(kRowLength, 2), "0.2");
  // Whatever the last note was, the next one is a quarter note.
  EXPECT_EQ(form->entry.noteType, 3);
  EXPECT_EQ(form->entry.noteLength, 1);
}

TEST_F(ScoreOpen, TracksComeBackInTheOrderOfTheirTabs) {
  const std::string path = folder.file("order.sco");
  writeBytes(path,
             "i1 0 1 70 440\n"
             "i3 0 2 70 220\n"
             "i2 0 4 70 110\n"
             "i3 4 1 70 220\n");  // track 3 again: it ended at 2, so a half rest first
  open(path);
  EXPECT_EQ(tabs(), (std::vector<std::string>{"Track 1", "Track 3", "Track 2"}));
  EXPECT_EQ(names(3), (std::vector<std::string>{"Clef", "A 0", "1/2 R", "A 0"}));
  EXPECT_EQ(names(2), (std::vector<std::string>{"Clef", "A -1"}));
  // Tabs are numbered from 1: the first tab, track 1, is selected and its grid is in front.
  EXPECT_EQ(form->trackTabs.SelectedIndex(), 1);
  EXPECT_EQ(form->trackGrids.frontmost(), 1);
  EXPECT_EQ(form->tracks.selectedGrid(), &grid(1));
  for (int n : {1, 2, 3}) EXPECT_EQ(grid(n).Col(), grid(n).Cols() - 1) << n;
  EXPECT_EQ(form->lastTrack, 2);
  form->addTrack();  // 3 is taken: the next free number
  EXPECT_EQ(tabs().back(), "Track 4");
}

TEST_F(ScoreOpen, AFirstTrackOtherThanOneLeavesNoStrayTrackOne) {
  form->addTrack();
  putNote(2, 25, 1);
  const std::string path = folder.file("five.sco");
  writeBytes(path, "i 5 0 1 70 440 0 0\ni 7 0 1 70 440 0 0\n");
  open(path);
  EXPECT_EQ(tabs(), (std::vector<std::string>{"Track 5", "Track 7"}));
  // Only grid 0 and the file's tracks remain; no grid 1 or 2 is left from the earlier score.
  EXPECT_EQ(form->trackGrids.indices(), (std::vector<int>{0, 5, 7}));
  EXPECT_EQ(form->tracks.selectedNumber(), 5);
  EXPECT_EQ(form->trackGrids.frontmost(), 5);
  EXPECT_TRUE(grid(5).Visible());
}

TEST_F(ScoreOpen, AFileOfCommentsOpensAsAnEmptyScore) {
  putNote(1, 25, 1);
  const std::string path = folder.file("rests-only.sco");
  // Comment and blank lines alone open as an empty score with no message, unlike a file whose
  // statements include no note, which fails below.
  writeBytes(path, kHeader + "\r\n\r\n\r\n");
  open(path);
  EXPECT_TRUE(ports.messages.shown.empty());
  EXPECT_EQ(tabs(), std::vector<std::string>{"Track 1"});
  EXPECT_EQ(names(1), std::vector<std::string>{"Clef"});
  EXPECT_EQ(form->fileName, path);
}

// Everything Open may change, to show that a failed Open changed none of it.
struct FormState {
  std::vector<std::string> tabs;
  int selected = 0;
  // One entry per column of every grid, each holding the texts of all its rows; widths runs
  // alongside it and cols holds each grid's cursor column.
  std::vector<std::vector<std::string>> cells;
  std::vector<int> widths, cols;
  std::string fileName;
  int noteType = 0, noteWidth = 0, lastTrack = 0;
  EntryMode mode = EntryMode::Append;
  double noteLength = 0;
  bool operator==(const FormState&) const = default;
};

// Tabs are read from 1, grid rows and columns from 0, and grids in the order trackGrids.indices()
// gives, so a grid that Open added or dropped changes the result.
FormState stateOf(MainWindow& form) {
  FormState s;
  for (int i = 1; i <= form.trackTabs.Count(); ++i) s.tabs.push_back(form.trackTabs.Caption(i));
  s.selected = form.trackTabs.SelectedIndex();
  for (int n : form.trackGrids.indices()) {
    const Grid& g = form.trackGrids(n);
    s.cols.push_back(g.Col());
    for (int c = 0; c < g.Cols(); ++c) {
      std::vector<std::string> column;
      for (int r = 0; r < g.Rows(); ++r) column.push_back(g.textAt(r, c));
      s.cells.push_back(column);
      s.widths.push_back(g.ColWidth(c));
    }
  }
  s.fileName = form.fileName;
  s.noteType = form.entry.noteType;
  s.noteWidth = form.entry.noteWidth;
  s.noteLength = form.entry.noteLength;
  s.mode = form.entry.mode;
  s.lastTrack = form.lastTrack;
  return s;
}

TEST_F(ScoreOpen, AFileThatIsNoGoodChangesNothingAndSaysWhy) {
  struct Case {
    const char* what;
    std::string name;
    std::string bytes;  // the file is not made when empty and the name is "missing.sco"
    std::string message;
  };
  const Case cases[] = {
      {"no such file", "missing.sco", "", "No such file or directory"},
      {"a folder", "folder.sco", "", "Is a directory"},
      {"a named pipe", "pipe.sco", "", "It is not a file but a device or a pipe"},
      {"NUL bytes", "nul.sco", std::string("i1 0 1 70 440\n\0\0", 16), "Line 2: the file holds a NUL byte"},
      {"a broken note line", "broken.sco", "i1 0 1 70 440\n\n  i2 0 x 70 440\n", "Line 3: the length \"x\" is not a number"},
      {"no note at all", "none.sco", "f1 0 1024 10 1\ne\n", "The file holds no notes"},
      {"a gap beyond 100,000 rests", "gap.sco", "i1 0 1 70 440\ni1 500000 1 70 440\n",
       "Line 2: the gap of 499999 beats before this note would need more than 100,000 rests"},
  };
  // A score in the middle of work: two tracks, the second selected, a file, an eighth note chosen.
  putNote(1, 25, 1);
  form->addTrack();
  putNote(2, 30, 0.5);
  selectTab(2);
  form->fileName = "/home/someone/work.sco";
  form->entry.noteType = 4;
  form->entry.noteLength = 0.5;
  form->setEntryMode(EntryMode::Insert);
  const FormState before = stateOf(*form);

  std::filesystem::create_directory(folder.file("folder.sco"));
  // With no writer, opening a FIFO for reading blocks, so Open has to refuse it by its type before
  // reading it.
  ASSERT_EQ(::mkfifo(folder.file("pipe.sco").c_str(), 0600), 0);  // nobody ever writes to it
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string path = folder.file(c.name);
    if (!c.bytes.empty()) writeBytes(path, c.bytes);
    ports.messages.shown.clear();
    open(path);
    // Compared with the state taken once before the loop, so each failure must also leave the next
    // case the same window.
    EXPECT_EQ(stateOf(*form), before);
    ASSERT_EQ(ports.messages.shown.size(), 1u);
    const MessageRequest& m = ports.messages.shown[0];
    EXPECT_EQ(m.title, "Open");
    EXPECT_EQ(m.icon, MessageIcon::Warning);
    EXPECT_NE(m.text.find("\"" + path + "\""), std::string::npos) << m.text;
    EXPECT_NE(m.text.find(c.message), std::string::npos) << m.text;
    EXPECT_NE(m.text.find("The score on screen is unchanged."), std::string::npos) << m.text;
  }
}

}  // namespace
}  // namespace quaverly::testing
