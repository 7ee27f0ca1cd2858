// The recovery copy: kept while the score differs from its file, gone when
// it is saved or the editor ends normally, left behind by an editor that is
// killed, offered at the next start and restored to the same notes; the
// copies of editors still running are never offered.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include "application/files/score_recovery.h"
#include "history_fixture.h"

namespace quaverly::testing {
namespace {

class Recovery : public HistoryFixture {
 protected:
  // The recovery state folder sits inside the fixture's own folder.
  std::string state() const { return folder.file("state"); }
  // The error_code form makes a missing folder count as zero files instead of throwing. Only
  // regular files are counted.
  std::size_t filesInState() const {
    std::size_t n = 0;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(state(), ec)) n += entry.is_regular_file() ? 1 : 0;
    return n;
  }
  // Lists every entry by name, not only regular files.
  std::set<std::string> namesInState() const {
    std::set<std::string> names;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(state(), ec))
      names.insert(entry.path().filename().string());
    return names;
  }
};

TEST_F(Recovery, ACopyIsKeptOnlyWhileTheScoreDiffersFromItsFile) {
  RecoveryStore store(state());
  ASSERT_TRUE(store.ok()) << store.error();
  ScoreRecovery recovery(*form, store);
  EXPECT_FALSE(recovery.due()) << "a new score has nothing to lose";
  keyNotes(2);
  // due() yields a record whose scoreText is the text a save would write now.
  ASSERT_TRUE(recovery.due());
  EXPECT_EQ(recovery.due()->scoreText, savedText(*form));
  // After keepNow, due() stays false until the score changes again.
  EXPECT_TRUE(recovery.keepNow());
  EXPECT_TRUE(std::filesystem::exists(store.copyPath()));
  EXPECT_FALSE(recovery.due()) << "nothing changed since the copy";
  keyNotes(1);
  EXPECT_TRUE(recovery.due());

  saveAs(folder.file("song.sco"));
  // Once the score matches its file, removeWhenClean deletes the copy.
  EXPECT_TRUE(recovery.removeWhenClean());
  EXPECT_FALSE(std::filesystem::exists(store.copyPath()));
  EXPECT_FALSE(recovery.due());
  // Undo after a save makes the score differ from the file again, and the record names that file.
  form->undo();
  ASSERT_TRUE(recovery.due()) << "undo after a save is a change again";
  EXPECT_EQ(recovery.due()->originalFile, folder.file("song.sco"));
  recovery.keepNow();
  form->newScore();
  EXPECT_TRUE(recovery.removeWhenClean()) << "New leaves nothing to recover";
  EXPECT_FALSE(std::filesystem::exists(store.copyPath()));
}

TEST_F(Recovery, ANormalEndLeavesNothing) {
  {
    RecoveryStore store(state());
    ScoreRecovery recovery(*form, store);
    keyNotes(2);
    recovery.keepNow();
    EXPECT_EQ(filesInState(), 2u);  // the copy and the lock
  }
  EXPECT_EQ(filesInState(), 0u);
}

// A child process that edits a score, keeps its copy, tells the parent the
// text it kept, and waits to be killed.
pid_t editThenWait(const std::string& stateFolder, const std::string& savedAs, int toParent) {
  // The parent gets the child's pid back. The child never returns: it ends in the pause loop so
  // that its lock stays held until it is killed.
  const pid_t pid = ::fork();
  if (pid != 0) return pid;
  ScriptedPlatform ports;
  MainWindow form(ports.platform());
  form.start();
  RecoveryStore store(stateFolder);
  ScoreRecovery recovery(form, store);
  for (int i = 0; i < 5; ++i) {
    form.keyboard.userMouseMove(0, 0, i % 2 ? 6400.0f : 3200.0f, 1300);
    form.keyboard.userClick();
  }
  form.quarterRestButton.userClick();
  // The queued answer names the file for Save As. The edit and click that follow make the score
  // differ from that file, so keepNow has something to keep.
  ports.files.answers.push_back(savedAs);
  form.saveAs();
  form.frequencyBox.userEdit("123");
  form.keyboard.userClick();
  recovery.keepNow();
  const std::string text = savedText(form);
  (void)!::write(toParent, text.data(), text.size());
  ::close(toParent);
  for (;;) ::pause();
}

TEST_F(Recovery, AKilledEditorsCopyIsOfferedAndRestoredWhileARunningOnesIsNot) {
  int pipeFds[2];
  ASSERT_EQ(::pipe(pipeFds), 0);
  const std::string songFile = folder.file("song.sco");
  const pid_t child = editThenWait(state(), songFile, pipeFds[1]);
  ASSERT_GT(child, 0);
  ::close(pipeFds[1]);
  std::string childText;
  char buffer[4096];
  for (ssize_t n; (n = ::read(pipeFds[0], buffer, sizeof buffer)) > 0;) childText.append(buffer, static_cast<std::size_t>(n));
  ::close(pipeFds[0]);
  // The frequency typed in the child, "123", must be in the kept text.
  ASSERT_NE(childText.find("123"), std::string::npos) << childText;

  RecoveryStore store(state());
  ScoreRecovery recovery(*form, store);
  // A copy whose editor still runs is not left behind.
  EXPECT_TRUE(store.leftBehind().empty()) << "the child still runs: its copy is its own";

  ::kill(child, SIGKILL);
  int status = 0;
  ::waitpid(child, &status, 0);
  // The child must have died by the signal, as a crash would, and not by a normal end.
  ASSERT_TRUE(WIFSIGNALED(status));

  // Closing the message keeps the copy for another time.
  ports.messages.answers = {MessageAnswer::Dismissed};
  recovery.offerLeftCopies();
  ASSERT_EQ(ports.messages.shown.size(), 1u);
  EXPECT_EQ(ports.messages.shown[0].buttons, MessageButtons::RestoreDiscard);
  EXPECT_NE(ports.messages.shown[0].text.find(songFile), std::string::npos) << ports.messages.shown[0].text;
  EXPECT_EQ(grid(1).Cols(), 1);

  // OK restores the child's text with no file name and adds an undo step. The two files left are
  // this editor's new copy and its lock.
  ports.messages.answers = {MessageAnswer::Ok};
  recovery.offerLeftCopies();
  EXPECT_EQ(savedText(*form), childText) << "the same notes";
  EXPECT_EQ(form->fileName, "") << "Save asks where to save the restored score";
  EXPECT_EQ(form->history.undoLabel(), "Restore");
  EXPECT_TRUE(std::filesystem::exists(store.copyPath())) << "this editor keeps it now";
  EXPECT_EQ(filesInState(), 2u) << "the old copy and its lock are gone";

  ports.messages.shown.clear();
  // A restored copy is not offered a second time.
  recovery.offerLeftCopies();
  EXPECT_TRUE(ports.messages.shown.empty()) << "nothing is offered twice";
}

// A child process that takes its place in the state folder, tells the
// parent whether it could, and waits to be killed before it keeps a copy.
pid_t startThenWait(const std::string& stateFolder, int toParent) {
  const pid_t pid = ::fork();
  if (pid != 0) return pid;
  RecoveryStore store(stateFolder);
  // The child reports 'y' or 'n' over the pipe, telling the parent whether the store could start.
  const char started = store.ok() ? 'y' : 'n';
  (void)!::write(toParent, &started, 1);
  ::close(toParent);
  for (;;) ::pause();
}

TEST_F(Recovery, WhatAnEditorThatEndedLeftBesidesACopyGoesAtTheNextStart) {
  int pipeFds[2];
  ASSERT_EQ(::pipe(pipeFds), 0);
  const pid_t child = startThenWait(state(), pipeFds[1]);
  ASSERT_GT(child, 0);
  ::close(pipeFds[1]);
  char started = 0;
  ASSERT_EQ(::read(pipeFds[0], &started, 1), 1);
  ::close(pipeFds[0]);
  ASSERT_EQ(started, 'y');
  const std::set<std::string> childFiles = namesInState();
  // The only file present is the child's lock, and its name without ".lock" is the child's
  // instance name.
  ASSERT_EQ(childFiles.size(), 1u);
  const std::string childLock = *childFiles.begin();
  const std::string childInstance = childLock.substr(0, childLock.size() - std::string(".lock").size());
  // The copy it is writing, a moment before it is renamed into place.
  const std::string childTemporary = "." + childInstance + ".copy.Ab12Cd";
  writeBytes(folder.file("state/" + childTemporary), "i1 0 1");
  {
    RecoveryStore another(state());
    const std::set<std::string> names = namesInState();
    EXPECT_TRUE(names.count(childLock) && names.count(childTemporary)) << "a running editor's files are its own";
  }

  ::kill(child, SIGKILL);
  int status = 0;
  ::waitpid(child, &status, 0);
  ASSERT_TRUE(WIFSIGNALED(status));

  // Beside it: an editor that ended with a copy (its lock file is free), one
  // that ended while making its lock file, and one making its lock file now.
  const std::string copied = "999999-1-0", madeLongAgo = "999999-2-0", makingNow = "999999-3-0";
  writeBytes(folder.file("state/" + copied + ".copy"), "Quaverly recovery copy 1\n\ni1 0 1 1000 440 0.1 0.1\n");
  writeBytes(folder.file("state/" + copied + ".lock"), "");
  writeBytes(folder.file("state/" + madeLongAgo + ".making"), "");
  std::filesystem::last_write_time(folder.file("state/" + madeLongAgo + ".making"),
                                   std::filesystem::file_time_type::clock::now() - std::chrono::minutes(5));
  writeBytes(folder.file("state/" + makingNow + ".making"), "");

  RecoveryStore store(state());
  ASSERT_TRUE(store.ok()) << store.error();
  const std::string own = std::filesystem::path(store.copyPath()).stem().string() + ".lock";
  // After this start, the killed child's lock and temporary copy and the old ".making" file are
  // gone. The ended editor's copy and lock stay, along with the fresh ".making" file and this
  // store's own lock.
  EXPECT_EQ(namesInState(), (std::set<std::string>{own, copied + ".copy", copied + ".lock", makingNow + ".making"}));
  // Only the ended editor's copy is offered.
  ASSERT_EQ(store.leftBehind().size(), 1u) << "the copy is still offered";
}

TEST_F(Recovery, DiscardDeletesTheCopy) {
  {
    ScriptedPlatform otherPorts;
    MainWindow other(otherPorts.platform());
    other.start();
    // Holding the store in a unique_ptr lets it end before the scope does. Its end removes the
    // copy and lock, and writing the bytes back leaves a copy with no lock, as a crash leaves it.
    auto store = std::make_unique<RecoveryStore>(state());
    ScoreRecovery recovery(other, *store);
    other.keyboard.userMouseMove(0, 0, 3200, 1300);
    other.keyboard.userClick();
    recovery.keepNow();
    // An editor that ends without removing its copy, as a crash leaves it:
    // its lock goes with it.
    const std::string copy = store->copyPath();
    const std::string kept = readBytes(copy);
    store.reset();
    writeBytes(copy, kept);
  }
  RecoveryStore store(state());
  ScoreRecovery recovery(*form, store);
  // Cancel discards: the copy is deleted and the score stays a lone Clef.
  ports.messages.answers = {MessageAnswer::Cancel};
  recovery.offerLeftCopies();
  EXPECT_EQ(ports.messages.shown.size(), 1u);
  EXPECT_EQ(grid(1).Cols(), 1);
  EXPECT_EQ(filesInState(), 1u) << "only this editor's lock is left";
}

TEST_F(Recovery, TwoRunningEditorsKeepTheirOwnCopies) {
  // Two stores on one folder get different copy paths, and a running store's copy is never left
  // behind for the other.
  RecoveryStore first(state()), second(state());
  ScoreRecovery firstRecovery(*form, first);
  keyNotes(1);
  firstRecovery.keepNow();
  EXPECT_NE(first.copyPath(), second.copyPath());
  EXPECT_TRUE(second.leftBehind().empty());
  EXPECT_TRUE(std::filesystem::exists(first.copyPath()));
}

TEST(RecoveryFolder, FollowsTheStateHomeElseHome) {
  // The variables are saved because setenv changes them for the whole process, including later
  // tests.
  const char* oldState = std::getenv("XDG_STATE_HOME");
  const char* oldHome = std::getenv("HOME");
  const std::string keptState = oldState ? oldState : "", keptHome = oldHome ? oldHome : "";
  ::setenv("XDG_STATE_HOME", "/tmp/state", 1);
  EXPECT_EQ(recoveryFolder(), "/tmp/state/quaverly");
  ::setenv("XDG_STATE_HOME", "relative/is/ignored", 1);
  ::setenv("HOME", "/home/someone", 1);
  EXPECT_EQ(recoveryFolder(), "/home/someone/.local/state/quaverly");
  ::unsetenv("XDG_STATE_HOME");
  EXPECT_EQ(recoveryFolder(), "/home/someone/.local/state/quaverly");
  if (oldState) ::setenv("XDG_STATE_HOME", keptState.c_str(), 1);
  if (oldHome)
    ::setenv("HOME", keptHome.c_str(), 1);
  else
    ::unsetenv("HOME");
}

}  // namespace
}  // namespace quaverly::testing
