// What the desktop hands the window: a score file dropped on it opens as
// Open opens it, and the keyboard picture is found where the program was
// installed.
#include <gtest/gtest.h>

#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QUrl>

#include "support/temp_folder.h"
#include "ui/data_files.h"
#include "ui/score_file_drop.h"
#include "window_fixture.h"

namespace quaverly::ui::testing {
namespace {

using quaverly::testing::readBytes;
using quaverly::testing::TempFolder;
using quaverly::testing::writeBytes;

// Adds a drop helper and a temporary folder to the window fixture, so that each test writes its
// score files into a place of its own and hands their local URLs to the widget under test.
class DropOnWindow : public WindowTest {
 protected:
  // Drags the files over the widget and, when it takes them, drops them.
  bool drop(QWidget* target, const QList<QUrl>& urls) {
    QMimeData data;
    data.setUrls(urls);
    // The text carries the first URL too, so a target that reads the text rather than the URLs
    // sees the same file; an empty list gives empty text.
    data.setText(urls.isEmpty() ? QString() : urls.first().toString());
    // The middle of the target, in the target's own coordinates, which is where both events are
    // aimed.
    const QPoint at(target->width() / 2, target->height() / 2);
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    // A refused drag-enter sends no drop, as on the desktop, so a target that refuses at this
    // stage reports false without its drop handler ever running.
    if (!enter.isAccepted()) return false;
    QDropEvent dropped(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &dropped);
    // Lets any work the drop handler queued run before the caller looks at the model.
    QCoreApplication::processEvents();
    return dropped.isAccepted();
  }
  QUrl url(const std::string& path) { return QUrl::fromLocalFile(QString::fromStdString(path)); }

  // Test files are made with folder.file(), which gives a path inside this folder.
  TempFolder folder;
};

// The upper-case ".SCO" still opens; whole notes are chosen first so that finding quarter notes
// afterwards shows the note type was reset as Open resets it; instrument 2 at 440 Hz lands in
// track 2 as "A 1".
TEST_F(DropOnWindow, AScoreFileOpensAsOpenOpensIt) {
  const std::string path = folder.file("dropped.SCO");
  writeBytes(path, "i2 0 1 70 440 0 0\n");
  form->entry.choose(noteValue(NoteDuration::Whole));
  ASSERT_TRUE(drop(view.get(), {url(path)}));
  EXPECT_EQ(form->fileName, path);
  EXPECT_EQ(form->tracks.selectedNumber(), 2);
  EXPECT_EQ(form->trackGrids(2).textAt(kRowName, 1), "A 1");
  EXPECT_EQ(form->entry.noteType, noteValue(NoteDuration::Quarter).noteType);  // as after Open
  EXPECT_TRUE(ports.messages.shown.empty());
}

TEST_F(DropOnWindow, OnATextBoxOpensTheFileAndLeavesTheBoxAlone) {
  const std::string path = folder.file("dropped.sco");
  writeBytes(path, "i1 0 1 70 440 0 0\n");
  auto* misc = widget<QPlainTextEdit>("defaultMiscBox");
  ASSERT_NE(misc, nullptr);
  const QString before = misc->toPlainText();
  // A plain-text box takes drags on its viewport, so the viewport is tried first and the box
  // itself only when the viewport refuses; the box's text must stay unchanged, so the file name
  // was not pasted into it.
  ASSERT_TRUE(drop(misc->viewport(), {url(path)}) || drop(misc, {url(path)}));
  EXPECT_EQ(form->fileName, path);
  EXPECT_EQ(misc->toPlainText(), before);
}

TEST_F(DropOnWindow, AFileThatIsNoGoodShowsOpensMessageAndChangesNothing) {
  const std::string path = folder.file("bad.sco");
  writeBytes(path, "i1 0 one 70 440 0 0\n");
  putNotes(1, {40});
  ASSERT_TRUE(drop(view.get(), {url(path)}));
  ASSERT_EQ(ports.messages.shown.size(), 1u);
  EXPECT_EQ(ports.messages.shown[0].title, "Open");
  EXPECT_NE(ports.messages.shown[0].text.find("Line 1"), std::string::npos);
  EXPECT_EQ(form->fileName, "");
  EXPECT_EQ(form->trackGrids(1).Cols(), 2);
}

// Refused: two files at once, a file that is not a score, a URL that is not a local file, and no
// URL at all; track 1 still holds the Clef alone.
TEST_F(DropOnWindow, OtherDragsAreNotTaken) {
  const std::string a = folder.file("a.sco"), b = folder.file("b.sco"), text = folder.file("notes.txt");
  for (const std::string& p : {a, b, text}) writeBytes(p, "i1 0 1 70 440 0 0\n");
  EXPECT_FALSE(drop(view.get(), {url(a), url(b)}));
  EXPECT_FALSE(drop(view.get(), {url(text)}));
  EXPECT_FALSE(drop(view.get(), {QUrl("https://example.org/song.sco")}));
  EXPECT_FALSE(drop(view.get(), {}));
  EXPECT_EQ(form->fileName, "");
  EXPECT_EQ(form->trackGrids(1).Cols(), 1);
}

// An installation puts the program in bin and its data in share/quaverly.
TEST(DataFiles, AreFoundBesideTheProgramThenWhereItWasInstalled) {
  QTemporaryDir prefix;
  ASSERT_TRUE(prefix.isValid());
  const QString bin = prefix.filePath("bin"), share = prefix.filePath("share/quaverly");
  ASSERT_TRUE(QDir().mkpath(bin) && QDir().mkpath(share));
  // The folders are searched in this order, with the program's own folder first.
  const QStringList folders = dataFolders(bin);
  ASSERT_GE(folders.size(), 2);
  EXPECT_EQ(folders[0], bin);

  // Nowhere: beside the program, where the port then draws the picture instead.
  EXPECT_EQ(locateDataFile(folders, "Keyboard.bmp"), bin + "/Keyboard.bmp");
  // An empty file is enough, since these expectations only need the file to be there.
  QFile installed(share + "/Keyboard.bmp");
  ASSERT_TRUE(installed.open(QIODevice::WriteOnly));
  installed.close();
  EXPECT_EQ(locateDataFile(folders, "Keyboard.bmp"), share + "/Keyboard.bmp");
  // With copies in both places, the one beside the program wins.
  QFile beside(bin + "/Keyboard.bmp");
  ASSERT_TRUE(beside.open(QIODevice::WriteOnly));
  beside.close();
  EXPECT_EQ(locateDataFile(folders, "Keyboard.bmp"), bin + "/Keyboard.bmp");
}

TEST(DataFiles, AreFoundInTheDesktopsDataFolders) {
  QTemporaryDir data;
  ASSERT_TRUE(data.isValid() && QDir().mkpath(data.filePath("quaverly")));
  QFile file(data.filePath("quaverly/Keyboard.bmp"));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.close();
  // The variable is restored before the check, so whatever the outcome, later tests see the value
  // they started with.
  const QByteArray saved = qgetenv("XDG_DATA_DIRS");
  qputenv("XDG_DATA_DIRS", data.path().toLocal8Bit());
  // A program folder that does not exist, so only the folders named in XDG_DATA_DIRS can supply
  // the file.
  const QString found = locateDataFile(dataFolders(QDir::tempPath() + "/no-such-program-folder"), "Keyboard.bmp");
  qputenv("XDG_DATA_DIRS", saved);
  EXPECT_EQ(found, data.filePath("quaverly/Keyboard.bmp"));
}

}  // namespace
}  // namespace quaverly::ui::testing
