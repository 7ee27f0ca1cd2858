// The editor started with a file, as `quaverly FILE` and the desktop start
// it: the file is open before the window is used, Save writes back to it
// without asking, and a file that is no good leaves the empty score and says why.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <string>
#include <vector>

#include "support/scripted_ports.h"
#include "support/temp_folder.h"
#include "ui/editor.h"

namespace quaverly::ui::testing {
namespace {

using quaverly::testing::readBytes;
using quaverly::testing::TempFolder;
using quaverly::testing::writeBytes;

// Every dialog or message box that opens is noted and closed, so that a
// question nobody expects fails the test instead of waiting forever.
class ModalWatch {
 public:
  ModalWatch() {
    timer_.setInterval(20);
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      if (QWidget* modal = QApplication::activeModalWidget()) {
        const auto* box = qobject_cast<QMessageBox*>(modal);
        seen.push_back(box ? box->text().toStdString() : modal->windowTitle().toStdString());
        modal->close();
      }
    });
    timer_.start();
  }
  std::vector<std::string> seen;

 private:
  QTimer timer_;
};

class StartedWithAFile : public ::testing::Test {
 protected:
  TempFolder folder;
  quaverly::testing::ScriptedAudio audio;
  ModalWatch modals;
};

TEST_F(StartedWithAFile, IsOpenAndSaveWritesBackWithoutADialog) {
  const std::string path = folder.file("song.sco");
  // Numbers in a form of their own, so that Save visibly writes the file again.
  writeBytes(path, "i1 0 1.50 70 440 0 0\ni1 1.5 0.5 70 523.25113 0 0\n");
  Editor editor(audio, TwipScale(96));
  editor.start(path);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&editor.window()));

  MainWindow& form = editor.form();
  EXPECT_EQ(form.fileName, path);
  ASSERT_EQ(form.trackGrids(1).Cols(), 3);
  EXPECT_EQ(form.trackGrids(1).textAt(kRowName, 1), "A 1");
  EXPECT_EQ(form.trackGrids(1).textAt(kRowLength, 1), "1.5");
  EXPECT_EQ(form.trackGrids(1).textAt(kRowName, 2), "C 2");

  auto* save = editor.window().findChild<QPushButton*>("saveButton");
  ASSERT_NE(save, nullptr);
  QTest::mouseClick(save, Qt::LeftButton);
  QTest::qWait(60);  // a dialog, had one opened, would have been seen by now
  EXPECT_TRUE(modals.seen.empty()) << modals.seen.front();
  const std::string written = readBytes(path);
  EXPECT_EQ(written.rfind(";Instrument", 0), 0u) << written;
  EXPECT_NE(written.find("i1        0  1.5  70    440"), std::string::npos) << written;
}

TEST_F(StartedWithAFile, ThatIsNoGoodLeavesTheEmptyScoreAndSaysWhy) {
  const std::string path = folder.file("bad.sco");
  writeBytes(path, "i1 0 one 70 440 0 0\n");
  Editor editor(audio, TwipScale(96));
  editor.start(path);

  ASSERT_EQ(modals.seen.size(), 1u);
  EXPECT_NE(modals.seen[0].find("Could not open"), std::string::npos) << modals.seen[0];
  EXPECT_NE(modals.seen[0].find("bad.sco"), std::string::npos) << modals.seen[0];
  MainWindow& form = editor.form();
  EXPECT_EQ(form.fileName, "");
  EXPECT_EQ(form.trackTabs.Count(), 1);
  EXPECT_EQ(form.trackGrids(1).Cols(), 1);  // the Clef alone
  EXPECT_EQ(readBytes(path), "i1 0 one 70 440 0 0\n");
}

}  // namespace
}  // namespace quaverly::ui::testing
