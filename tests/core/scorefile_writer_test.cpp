/*
 * Drives saving through the window fixture. Notes and rests are put on track grids, snapshotOf and
 * scoreText turn the tracks into text, and Save or Save As writes that text to the path queued in
 * the file port's answers. Tests check the bytes on disk, the messages the port collected, and
 * what is left in the folder. A refused score or a failed write leaves an existing file as it was,
 * and FileSizeLimit caps file size for the whole process so that a write fails part-way.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <string>
#include <vector>

#include "scorefile_test_support.h"
#include "scoreformat/score_writer.h"

namespace quaverly::testing {
namespace {

using ScoreWriter = ScoreFileFixture;

// Files of this process may not grow beyond a few bytes while it lives: a
// write fails half-way, as on a full disk, whoever runs the test.
class FileSizeLimit {
 public:
  // Lowers only the soft file-size limit, keeping the hard one. SIGXFSZ is ignored first, so a
  // write over the limit fails with "File too large" instead of ending the test process.
  explicit FileSizeLimit(rlim_t bytes) {
    ::getrlimit(RLIMIT_FSIZE, &old_);
    oldSignal_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = old_;
    limit.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &limit);
  }
  // Restores the limit before the handler, so the signal's default action never meets the lowered
  // limit.
  ~FileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &old_);
    std::signal(SIGXFSZ, oldSignal_);
  }

 private:
  rlimit old_{};
  void (*oldSignal_)(int) = nullptr;
};

const std::string kHeader = ";Instrument\tStart\tLength\tAmplitude\tFrequency\tAttack\tRelease\tOther\r\n";

// Produces the text Save would write, without touching any file, by snapshotting the window's
// tracks first.
std::string written(MainWindow& form) {
  const ScoreText text = scoreText(snapshotOf(form.tracks));
  EXPECT_TRUE(text.ok()) << (text.ok() ? "" : text.error().field + " " + text.error().why);
  return text.value();
}

// The second note starts at 1 because the first lasts one beat. Both use the default amplitude 70
// and attack and release 0.
TEST_F(ScoreWriter, TheExampleScoreByteForByte) {
  putNote(1, 25, 1);    // "A 1", 440
  putNote(1, 28, 0.5);  // "C 2", 523.25113
  const std::string path = folder.file("example.sco");
  saveAs(path);
  EXPECT_EQ(readBytes(path), kHeader +
                                 "\r\n"
                                 "i1        0  1  70    440    0  0\t\r\n"
                                 "i1        1  0.5  70    523.25113  0  0\t\r\n"
                                 "\r\n"
                                 "\r\n");
  // A successful save shows no message and stores the path as the window's file name.
  EXPECT_TRUE(ports.messages.shown.empty());
  EXPECT_EQ(form->fileName, path);
  // Every cell was read: the last column of the track is current.
  EXPECT_EQ(grid(1).Col(), 2);
}

// The second note's start of 4 is 2 (half rest) + 1 (note) + 1 (quarter rest).
TEST_F(ScoreWriter, RestsShiftTheNotesAfterThemAndLeaveNoLine) {
  putRest(1, 90);  // half rest first: the note starts at 2
  putNote(1, 25, 1);
  putRest(1, 91);  // quarter rest between
  putNote(1, 28, 0.5);
  putRest(1, 89);  // rests at the end leave no trace
  putRest(1, 94);
  EXPECT_EQ(written(*form), kHeader +
                                "\r\n"
                                "i1        2  1  70    440    0  0\t\r\n"
                                "i1        4  0.5  70    523.25113  0  0\t\r\n"
                                "\r\n\r\n");
}

TEST_F(ScoreWriter, EmptyTracksWriteNothingAndRestOnlyTracksOnlyTheirFrame) {
  EXPECT_EQ(written(*form), "");  // only the Clef
  form->addTrack();
  putRest(2, 91);
  EXPECT_EQ(written(*form), kHeader + "\r\n\r\n\r\n");

  // Saving a score with nothing to write still creates the file, with zero bytes.
  const std::string path = folder.file("empty.sco");
  form->newScore();
  saveAs(path);
  EXPECT_TRUE(std::filesystem::exists(path));
  EXPECT_EQ(std::filesystem::file_size(path), 0u);
}

// Statements follow the order of the tabs, not the track numbers. Setting lastTrack back to 1
// makes addTrack reuse number 2, whose tab lands after Track 3.
TEST_F(ScoreWriter, TracksFollowTheTabsAndEachStartsAtZero) {
  form->addTrack();
  form->addTrack();
  selectTab(2);
  form->deleteSelectedTrack();  // delete track 2
  form->lastTrack = 1;
  form->addTrack();  // track 2 again, now behind track 3
  ASSERT_EQ(tabs(), (std::vector<std::string>{"Track 1", "Track 3", "Track 2"}));
  putNote(1, 25, 1);
  putNote(1, 25, 1);
  putNote(3, 28, 2);
  putNote(3, 28, 2);
  putNote(2, 13, 4);
  EXPECT_EQ(written(*form), kHeader + "\r\n" +
                                "i1        0  1  70    440    0  0\t\r\n"
                                "i1        1  1  70    440    0  0\t\r\n"
                                "\r\n\r\n" +
                                kHeader + "\r\n" +
                                "i3        0  2  70    523.25113  0  0\t\r\n"
                                "i3        2  2  70    523.25113  0  0\t\r\n"
                                "\r\n\r\n" +
                                kHeader + "\r\n" +
                                "i2        0  4  70    220    0  0\t\r\n"
                                "\r\n\r\n");
}

// Save, once a file name is set, uses no second dialog answer and writes the same bytes again over
// whatever the file held in between.
TEST_F(ScoreWriter, SavingTwiceGivesTheSameFileAndSaveWritesWhereItSavedBefore) {
  putNote(1, 25, 1);
  putRest(1, 92);
  putNote(1, 40, 0.25);
  const std::string path = folder.file("twice.sco");
  saveAs(path);
  const std::string first = readBytes(path);
  writeBytes(path, "something else");
  form->save();  // a file name is set: no dialog
  EXPECT_EQ(ports.files.asked.size(), 1u);
  EXPECT_EQ(readBytes(path), first);
}

// A cell text that could not come back as it stands: Save writes nothing.
struct RefusedCase {
  const char* what;
  int row;
  std::string text;
  std::string field;
  std::string why;    // a part of the message
  std::string other = {};  // the note's other text, when the case needs one
};

// For each case, a fresh score gets two default notes on track 2 and the second column's cell is
// broken. Save As must then keep the old file and show exactly one Save warning naming the path,
// track, column, column name, field and reason.
TEST_F(ScoreWriter, ANoteThatCouldNotComeBackIsRefusedAndNothingIsWritten) {
  const RefusedCase cases[] = {
      {"length not a number", kRowLength, "abc", "length", "\"abc\" is not a number"},
      {"empty length", kRowLength, "", "length", "is empty while a later field"},
      {"blank inside the amplitude", kRowAmplitude, "7 0", "amplitude", "blank between other characters"},
      {"tab inside the attack", kRowAttack, "1\t2", "attack", "blank between other characters"},
      {"only blanks in the amplitude", kRowAmplitude, "   ", "amplitude", "is empty while a later field"},
      {"empty frequency", kRowFrequency, "", "frequency", "empty while a later field"},
      {"line break in the release", kRowRelease, "1\n2", "release", "line break"},
      {"comment sign in the amplitude", kRowAmplitude, "7;0", "amplitude", "would begin a comment"},
      {"frequency not a number", kRowFrequency, "high", "frequency", "is not a number"},
      {"frequency that reads as a rest", kRowFrequency, "-1.0", "frequency", "marks a rest"},
      {"backslash ending the other text", kRowOther, "x\\", "other text", "\"x\\\" ends its statement in a backslash"},
      {"backslash and blanks ending the other text", kRowOther, "x\\ \t", "other text", "backslash"},
      {"backslash before the comment", kRowOther, "x\\ ;c", "other text", "backslash"},
      {"backslash before a line break", kRowOther, "x\\\r\n", "other text", "backslash"},
      {"backslash ending the release", kRowRelease, "0\\", "release", "backslash"},
      {"backslash ending the release, a comment after it", kRowRelease, "0\\", "release", "backslash", " ;c"},
      {"NUL in the other text", kRowOther, std::string("a\0b", 3), "other text", "NUL"},
      {"empty release before other text", kRowRelease, "", "release", "empty while a later field"},
  };
  const std::string path = folder.file("kept.sco");
  for (const RefusedCase& c : cases) {
    SCOPED_TRACE(c.what);
    form->newScore();
    form->addTrack();
    putNote(2, 25, 1);
    putNote(2, 25, 1);
    // An empty release is refused only when a later field has content, so the other text is filled
    // first.
    if (c.row == kRowRelease && c.text.empty()) setCell(2, 2, kRowOther, "abc");
    // The extra other text is set before the tested cell so that the tested text is what the
    // writer meets.
    if (!c.other.empty()) setCell(2, 2, kRowOther, c.other);
    setCell(2, 2, c.row, c.text);
    writeBytes(path, "the old file");
    // Messages are cleared for each case, so the single message checked belongs to this case.
    ports.messages.shown.clear();
    saveAs(path);
    EXPECT_EQ(readBytes(path), "the old file");
    ASSERT_EQ(ports.messages.shown.size(), 1u);
    const MessageRequest& m = ports.messages.shown[0];
    EXPECT_EQ(m.title, "Save");
    EXPECT_EQ(m.icon, MessageIcon::Warning);
    EXPECT_NE(m.text.find(path), std::string::npos) << m.text;
    EXPECT_NE(m.text.find("Track 2, column 2 (\"A 1\"): the " + c.field + " "), std::string::npos) << m.text;
    EXPECT_NE(m.text.find(c.why), std::string::npos) << m.text;
  }
}

// Blanks at the ends of a cell add to the separators, as "1   70     440" shows. Empty trailing
// fields write nothing between their blanks.
TEST_F(ScoreWriter, WhatReadsBackTheSameIsNotRefused) {
  putNote(1, 25, 1);
  setCell(1, 1, kRowAmplitude, " 70 ");  // blanks at the ends are separators
  setCell(1, 1, kRowAttack, "");         // empty fields at the end read back empty
  setCell(1, 1, kRowRelease, "");
  setCell(1, 1, kRowOther, " ;x");  // nothing but a comment after the release
  EXPECT_EQ(written(*form), kHeader + "\r\n" + "i1        0  1   70     440      \t ;x\r\n\r\n\r\n");
}

// A rest whose length is not a number is accepted at the end of a track, where no later start
// depends on it. Once a note follows it, column 2 is refused.
TEST_F(ScoreWriter, ARestWithoutANumberLengthIsRefusedOnlyWhenANoteFollows) {
  putNote(1, 25, 1);
  putRest(1, 91);
  setCell(1, 2, kRowLength, "long");
  EXPECT_TRUE(scoreText(snapshotOf(form->tracks)).ok());
  putNote(1, 25, 1);
  const ScoreText text = scoreText(snapshotOf(form->tracks));
  ASSERT_FALSE(text.ok());
  EXPECT_EQ(text.error().column, 2);
  EXPECT_EQ(text.error().field, "length");
}

// A whole rest stretched to 1e300 beats pushes the next note's start so far that its start field
// is refused, with a reason that mentions 100,000 rests.
TEST_F(ScoreWriter, AGapTooLongToReadBackIsRefused) {
  putRest(1, 89);
  setCell(1, 1, kRowLength, "1e300");
  putNote(1, 25, 1);
  const ScoreText text = scoreText(snapshotOf(form->tracks));
  ASSERT_FALSE(text.ok());
  EXPECT_EQ(text.error().column, 2);
  EXPECT_EQ(text.error().field, "start");
  EXPECT_NE(text.error().why.find("100,000 rests"), std::string::npos);
}

// A path inside a missing folder gives a Save message carrying the path and the system's error
// text.
TEST_F(ScoreWriter, AFileThatCannotBeWrittenIsReportedAndTheOldOneKept) {
  putNote(1, 25, 1);
  // A folder that does not exist.
  const std::string nowhere = folder.file("missing/score.sco");
  saveAs(nowhere);
  ASSERT_EQ(ports.messages.shown.size(), 1u);
  EXPECT_EQ(ports.messages.shown[0].title, "Save");
  EXPECT_NE(ports.messages.shown[0].text.find(nowhere), std::string::npos);
  EXPECT_NE(ports.messages.shown[0].text.find("No such file or directory"), std::string::npos)
      << ports.messages.shown[0].text;

  // A write that fails half-way: the old file stays and no temporary is left.
  const std::string path = folder.file("kept.sco");
  writeBytes(path, "old");
  // Twenty notes make the text well over the 64-byte cap.
  for (int i = 0; i < 20; ++i) putNote(1, 25, 1);
  {
    // The cap lasts only for this block, so the reads that follow are not limited.
    FileSizeLimit limit(64);
    saveAs(path);
  }
  EXPECT_EQ(readBytes(path), "old");
  ASSERT_EQ(ports.messages.shown.size(), 2u);
  EXPECT_NE(ports.messages.shown[1].text.find("File too large"), std::string::npos) << ports.messages.shown[1].text;
  // Only kept.sco is left in the folder: the missing folder was never created and no partial file
  // remains.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);
}

// Replacing an existing file keeps its permission bits and leaves no second file in the folder.
TEST_F(ScoreWriter, ReplacingAFileKeepsItsPermissions) {
  putNote(1, 25, 1);
  const std::string path = folder.file("shared.sco");
  writeBytes(path, "old");
  std::filesystem::permissions(path, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write |
                                         std::filesystem::perms::group_read);
  saveAs(path);
  EXPECT_NE(readBytes(path), "old");
  EXPECT_EQ(std::filesystem::status(path).permissions(),
            std::filesystem::perms::owner_read | std::filesystem::perms::owner_write | std::filesystem::perms::group_read);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);
}

}  // namespace
}  // namespace quaverly::testing
