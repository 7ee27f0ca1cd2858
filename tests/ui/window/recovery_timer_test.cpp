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

TEST_F(RecoveryTimerTest, AFailedWriteIsTriedAgainWithoutAnotherChange) {
  quaverly::testing::TempFolder folder;
  const std::string state = folder.file("state"), away = folder.file("state-away");
  RecoveryStore store(state);
  ScoreRecovery recovery(*form, store);
  RecoveryTimer timer(*form, recovery, std::chrono::milliseconds(50));
  // The folder goes and a file takes its name: nothing can be written there
  // (whoever runs the test, the system's administrator too).
  std::filesystem::rename(state, away);
  quaverly::testing::writeBytes(state, "");

  form->keyboard.userMouseMove(0, 0, 3200, 1300);
  form->keyboard.userClick();
  ASSERT_TRUE(QTest::qWaitFor([&] { return !timer.lastError().empty(); }, 5000));
  EXPECT_FALSE(std::filesystem::exists(away + "/" + std::filesystem::path(store.copyPath()).filename().string()));

  // The folder comes back; the score has not changed since.
  std::filesystem::remove(state);
  std::filesystem::rename(away, state);
  ASSERT_TRUE(QTest::qWaitFor([&] { return std::filesystem::exists(store.copyPath()); }, 5000));
  timer.finishWriting();
  EXPECT_EQ(timer.lastError(), "");
  EXPECT_NE(quaverly::testing::readBytes(store.copyPath()).find("440"), std::string::npos);
  EXPECT_TRUE(ports.messages.shown.empty()) << "a copy that cannot be written asks the user nothing";
}

}  // namespace
}  // namespace quaverly::ui::testing
