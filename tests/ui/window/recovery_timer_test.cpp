// The recovery copy on the desktop's clock: written a moment after a change
// (on a thread of its own), and removed at once when the score is saved.
#include <QTest>
#include <filesystem>

#include "application/files/score_recovery.h"
#include "support/temp_folder.h"
#include "ui/recovery_timer.h"
#include "window_fixture.h"

namespace quaverly::ui::testing {
namespace {

using RecoveryTimerTest = WindowTest;

TEST_F(RecoveryTimerTest, WritesTheCopyAfterAChangeAndRemovesItOnSave) {
  quaverly::testing::TempFolder folder;
  RecoveryStore store(folder.file("state"));
  ScoreRecovery recovery(*form, store);
  RecoveryTimer timer(*form, recovery, std::chrono::milliseconds(50));
  const std::string copy = store.copyPath();

  form->keyboard.userMouseMove(0, 0, 3200, 1300);
  form->keyboard.userClick();
  EXPECT_FALSE(std::filesystem::exists(copy)) << "not at once: typing does not wait for the disk";
  // The copy is renamed into place whole, so once it is there it is complete.
  ASSERT_TRUE(QTest::qWaitFor([&] { return std::filesystem::exists(copy); }, 5000));
  timer.finishWriting();
  EXPECT_NE(quaverly::testing::readBytes(copy).find("440"), std::string::npos);

  ports.files.answers.push_back(folder.file("song.sco"));
  form->saveAs();
  EXPECT_FALSE(std::filesystem::exists(copy));
  // Nothing is written for a score as in its file.
  QTest::qWait(150);
  EXPECT_FALSE(std::filesystem::exists(copy));
}

}  // namespace
}  // namespace quaverly::ui::testing
