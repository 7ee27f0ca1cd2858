// Save over an existing file: only a file the user may write is replaced,
// and what other names and other users see of it stays as it was.
#include <gtest/gtest.h>
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "filesystem/file_io.h"
#include "scorefile_test_support.h"

namespace quaverly::testing {
namespace {

namespace fs = std::filesystem;

using ReplaceFile = ScoreFileFixture;

struct stat statOf(const std::string& path) {
  struct stat info {};
  EXPECT_EQ(::stat(path.c_str(), &info), 0) << path;
  return info;
}

std::vector<std::string> namesIn(const fs::path& folder) {
  std::vector<std::string> out;
  for (const auto& entry : fs::directory_iterator(folder)) out.push_back(entry.path().filename().string());
  std::sort(out.begin(), out.end());
  return out;
}

// The account ordinary users are given when there is no other: "nobody".
const passwd& nobody() {
  static const passwd* account = ::getpwnam("nobody");
  if (!account) ADD_FAILURE() << "this machine has no user \"nobody\"";
  return *account;
}

bool runAsRoot() { return ::geteuid() == 0; }

// Runs what as an ordinary user and returns the text it returned. Root may
// write any file, so under root it runs in a child process that has become
// "nobody"; otherwise it runs here, as the user running the tests.
std::string asOrdinaryUser(const std::function<std::string()>& what) {
  if (!runAsRoot()) return what();
  const passwd& user = nobody();
  int pipeEnds[2];
  if (::pipe(pipeEnds) != 0) {
    ADD_FAILURE() << "no pipe";
    return {};
  }
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(pipeEnds[0]);
    if (::setgroups(0, nullptr) != 0 || ::setgid(user.pw_gid) != 0 || ::setuid(user.pw_uid) != 0) ::_exit(2);
    const std::string result = what();
    const bool sent = ::write(pipeEnds[1], result.data(), result.size()) == static_cast<ssize_t>(result.size());
    ::_exit(sent ? 0 : 3);
  }
  ::close(pipeEnds[1]);
  std::string result;
  char buffer[4096];
  for (ssize_t n; (n = ::read(pipeEnds[0], buffer, sizeof buffer)) != 0;) {
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) break;
    result.append(buffer, static_cast<std::size_t>(n));
  }
  ::close(pipeEnds[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the ordinary user's process failed: " << status;
  return result;
}

// A file the user may not write: Save As over it says why, and the file, its
// owner and its mode stay as they were, with no copy left beside it.
void expectRefusedAndUntouched(MainWindow& form, ScriptedPlatform& ports, const std::string& path, const std::string& why) {
  const std::string before = readBytes(path);
  const struct stat was = statOf(path);
  const std::vector<std::string> files = namesIn(fs::path(path).parent_path());
  const std::string message = asOrdinaryUser([&] {
    ports.files.answers.push_back(path);
    form.saveAs();
    return ports.messages.shown.empty() ? std::string("no message") : ports.messages.shown.back().text;
  });
  EXPECT_NE(message.find("Could not save \"" + path + "\"."), std::string::npos) << message;
  EXPECT_NE(message.find(why), std::string::npos) << message;
  EXPECT_NE(message.find("Nothing was written: a file of that name is as it was."), std::string::npos) << message;
  EXPECT_EQ(readBytes(path), before);
  const struct stat is = statOf(path);
  EXPECT_EQ(is.st_ino, was.st_ino);
  EXPECT_EQ(is.st_uid, was.st_uid);
  EXPECT_EQ(is.st_mode, was.st_mode);
  EXPECT_EQ(namesIn(fs::path(path).parent_path()), files);
}

TEST_F(ReplaceFile, AReadOnlyFileInTheUsersOwnFolderIsRefused) {
  putNote(1, 25, 1);
  const std::string path = folder.file("kept.sco");
  writeBytes(path, "the old score\r\n");
  if (runAsRoot()) {
    // The folder and the file are the ordinary user's own.
    ASSERT_EQ(::chown(folder.path().c_str(), nobody().pw_uid, nobody().pw_gid), 0);
    ASSERT_EQ(::chown(path.c_str(), nobody().pw_uid, nobody().pw_gid), 0);
  }
  fs::permissions(path, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  expectRefusedAndUntouched(*form, ports, path, "The file is read-only.");
}

TEST_F(ReplaceFile, AnotherUsersFileInAWorldWritableFolderIsRefused) {
  if (!runAsRoot()) GTEST_SKIP() << "only root can make a file of another user to test with";
  putNote(1, 25, 1);
  const std::string path = folder.file("theirs.sco");
  writeBytes(path, "their score\r\n");  // root's file, which "nobody" may read but not write
  fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                            fs::perms::others_read);
  // Anyone may make and rename files here, so a rename alone would replace it.
  fs::permissions(folder.path(), fs::perms::all);
  expectRefusedAndUntouched(*form, ports, path,
                            "The file belongs to another user, who has not allowed you to change it.");
}

TEST_F(ReplaceFile, EveryHardLinkOfTheFileShowsTheNewScore) {
  putNote(1, 25, 1);
  const std::string path = folder.file("score.sco");
  fs::create_directory(folder.path() / "elsewhere");
  const std::string link = (folder.path() / "elsewhere" / "same.sco").string();
  writeBytes(path, std::string(5000, 'o'));  // longer than the new score: the rest must go
  fs::create_hard_link(path, link);
  fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  const ino_t inode = statOf(path).st_ino;

  saveAs(path);
  EXPECT_TRUE(ports.messages.shown.empty());
  const std::string saved = readBytes(path);
  EXPECT_EQ(saved.substr(0, 11), ";Instrument");
  EXPECT_LT(saved.size(), 5000u);
  EXPECT_EQ(readBytes(link), saved);
  const struct stat is = statOf(path);
  EXPECT_EQ(is.st_ino, inode);
  EXPECT_EQ(is.st_nlink, 2u);
  EXPECT_EQ(is.st_mode & 07777, 0640u);
  EXPECT_EQ(namesIn(folder.path()), (std::vector<std::string>{"elsewhere", "score.sco"}));

  // A longer score than the file held grows it.
  for (int i = 0; i < 200; ++i) putNote(1, 28, 1);
  form->save();
  EXPECT_GT(readBytes(link).size(), saved.size());
  EXPECT_EQ(readBytes(link), readBytes(path));
}

TEST_F(ReplaceFile, SavingAnotherUsersFileKeepsItsOwnerAndGroup) {
  if (!runAsRoot()) GTEST_SKIP() << "only root can make files of another user or group to test with";
  struct Case {
    const char* what;
    uid_t owner;
    gid_t group;
  };
  const Case cases[] = {
      {"another user's file", nobody().pw_uid, nobody().pw_gid},
      {"the user's own file in another group", ::geteuid(), nobody().pw_gid},
  };
  putNote(1, 25, 1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string path = folder.file("shared.sco");
    writeBytes(path, "old");
    ASSERT_EQ(::chown(path.c_str(), c.owner, c.group), 0);
    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                              fs::perms::group_write);
    saveAs(path);
    EXPECT_TRUE(ports.messages.shown.empty());
    EXPECT_EQ(readBytes(path).substr(0, 11), ";Instrument");
    const struct stat is = statOf(path);
    EXPECT_EQ(is.st_uid, c.owner);
    EXPECT_EQ(is.st_gid, c.group);
    EXPECT_EQ(is.st_mode & 07777, 0660u);
    EXPECT_EQ(namesIn(folder.path()), std::vector<std::string>{"shared.sco"});
  }
}

// Writes through a linked file that fail part of the way: the first call
// puts a few bytes, and each later call for which fails() says so fails.
class FailingWrites {
 public:
  explicit FailingWrites(std::function<bool(int call)> fails) : fails_(std::move(fails)) {}
  WriteAt writer() {
    return [this](int fd, const void* data, std::size_t size, off_t offset) -> ssize_t {
      const int call = ++calls_;
      if (call == 1) return ::pwrite(fd, data, std::min<std::size_t>(size, 7), offset);
      if (fails_(call)) {
        errno = EIO;
        return -1;
      }
      return ::pwrite(fd, data, size, offset);
    };
  }

 private:
  std::function<bool(int)> fails_;
  int calls_ = 0;
};

TEST_F(ReplaceFile, AWriteThroughThatFailsPutsTheOldContentsBack) {
  const std::string path = folder.file("score.sco");
  const std::string link = folder.file("link.sco");
  const std::string old = "the old score, which must survive\r\n";
  writeBytes(path, old);
  fs::create_hard_link(path, link);

  FailingWrites failOnce([](int call) { return call == 2; });
  const FileReplacement result = replaceFileContents(path, "a new score of some length\r\n", failOnce.writer());
  EXPECT_EQ(result.error, "Input/output error");
  EXPECT_EQ(result.keptCopy, "");
  EXPECT_EQ(readBytes(path), old);
  EXPECT_EQ(readBytes(link), old);
  EXPECT_EQ(namesIn(folder.path()), (std::vector<std::string>{"link.sco", "score.sco"}));
}

TEST_F(ReplaceFile, WhenTheOldContentsCannotGoBackTheNewScoreIsKeptWhole) {
  const std::string path = folder.file("score.sco");
  const std::string link = folder.file("link.sco");
  writeBytes(path, "the old score\r\n");
  fs::create_hard_link(path, link);

  const std::string score = "a new score of some length\r\n";
  FailingWrites failAlways([](int) { return true; });
  const FileReplacement result = replaceFileContents(path, score, failAlways.writer());
  EXPECT_EQ(result.error, "Input/output error");
  ASSERT_NE(result.keptCopy, "");
  EXPECT_EQ(fs::path(result.keptCopy).parent_path(), folder.path());
  EXPECT_EQ(readBytes(result.keptCopy), score);
  EXPECT_EQ(namesIn(folder.path()).size(), 3u);  // the file, its link and the copy
}

}  // namespace
}  // namespace quaverly::testing
