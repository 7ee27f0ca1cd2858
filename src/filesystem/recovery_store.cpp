#include "filesystem/recovery_store.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#include "filesystem/file_io.h"

namespace quaverly {

namespace {

namespace fs = std::filesystem;

constexpr const char* kCopySuffix = ".copy";
constexpr const char* kLockSuffix = ".lock";
constexpr const char* kMakingSuffix = ".making";
// A copy being written is a temporary beside it, ".<instance>.copy.XXXXXX".
constexpr std::string_view kCopyTemporaryMark = ".copy.";
// A lock file being made is unlocked for the moment between its making and
// its locking; one older than this was left by an editor that ended then.
constexpr auto kMakingAge = std::chrono::minutes(1);
// The first line of a copy: what the file is, and the form it is written in.
constexpr std::string_view kHeader = "Quaverly recovery copy 1\n";
// Far beyond any score a person writes, as for Open.
constexpr std::size_t kLargestCopy = std::size_t{256} << 20;

std::string reason(int error) { return std::generic_category().message(error); }

// When this process started, in clock ticks since boot: with the process id
// it names this run of the program, even after the id is used again.
std::string processStart() {
  std::ifstream stat("/proc/self/stat");
  std::string line;
  std::getline(stat, line);
  // The fields after the command name, which is in parentheses and may hold anything.
  const std::size_t end = line.rfind(')');
  if (end == std::string::npos) return "0";
  std::istringstream fields(line.substr(end + 2));
  std::string field;
  // The start time is field 22 of the line; field 3 is the first after the name.
  for (int i = 3; i <= 22 && fields >> field; ++i) {
  }
  return field.empty() ? "0" : field;
}

std::string newInstanceName() {
  // Several stores in one process (tests) each need a name of their own.
  static std::atomic<int> count{0};
  return std::to_string(::getpid()) + "-" + processStart() + "-" + std::to_string(count++);
}

// A line break or a percent sign in a file name is written as %0A or %25,
// so the name takes one line.
std::string escapeLine(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c == '%')
      out += "%25";
    else if (c == '\n')
      out += "%0A";
    else
      out += c;
  }
  return out;
}

std::string unescapeLine(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text.substr(i, 3) == "%25") {
      out += '%';
      i += 2;
    } else if (text.substr(i, 3) == "%0A") {
      out += '\n';
      i += 2;
    } else {
      out += text[i];
    }
  }
  return out;
}

// Takes the lock of a file without waiting; -1 when another holds it or it
// cannot be opened. An editor's own lock file is made here; the lock file of
// another editor is only opened, so that one removed meanwhile is not made again.
enum class Make { No, Yes };
int tryLock(const std::string& path, Make make) {
  const int fd = ::open(path.c_str(), O_RDWR | O_CLOEXEC | (make == Make::Yes ? O_CREAT : 0), 0600);
  if (fd < 0) return -1;
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    ::close(fd);
    return -1;
  }
  return fd;
}

bool endsWith(const std::string& text, std::string_view end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

}  // namespace

std::string recoveryFolder() {
  const char* state = std::getenv("XDG_STATE_HOME");
  if (state && *state == '/') return (fs::path(state) / "quaverly").string();
  const char* home = std::getenv("HOME");
  if (home && *home) return (fs::path(home) / ".local" / "state" / "quaverly").string();
  return {};
}

RecoveryStore::RecoveryStore(std::string folder) : folder_(std::move(folder)), instance_(newInstanceName()) {
  if (folder_.empty()) {
    error_ = "there is no folder for recovery copies";
    return;
  }
  std::error_code ec;
  fs::create_directories(folder_, ec);
  ::chmod(folder_.c_str(), 0700);
  // The lock file appears under its name already locked, so that no other
  // editor can take it for the leftover of one that ended.
  const std::string making = pathOf(instance_, kMakingSuffix);
  const int fd = tryLock(making, Make::Yes);
  if (fd < 0 || ::rename(making.c_str(), pathOf(instance_, kLockSuffix).c_str()) != 0) {
    error_ = "cannot make a lock file in \"" + folder_ + "\": " + reason(errno);
    if (fd >= 0) ::close(fd);
    ::unlink(making.c_str());
    return;
  }
  lock_ = fd;
  removeLeftovers();
}

bool RecoveryStore::runs(const std::string& instance) const {
  const int fd = ::open(pathOf(instance, kLockSuffix).c_str(), O_RDWR | O_CLOEXEC);
  // A lock file that cannot be opened may well be held.
  if (fd < 0) return errno != ENOENT;
  const bool held = ::flock(fd, LOCK_EX | LOCK_NB) != 0;
  ::close(fd);
  return held;
}

void RecoveryStore::removeLeftovers() {
  std::error_code ec;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder_, ec)) {
    const std::string name = entry.path().filename().string();
    const std::string path = entry.path().string();
    if (endsWith(name, kLockSuffix)) {
      const std::string instance = name.substr(0, name.size() - std::string_view(kLockSuffix).size());
      if (instance == instance_) continue;
      // A lock file with a copy stays with it until the copy is restored or discarded.
      const int fd = tryLock(path, Make::No);
      if (fd < 0) continue;
      if (!fs::exists(pathOf(instance, kCopySuffix), ec)) ::unlink(path.c_str());
      ::close(fd);
    } else if (endsWith(name, kMakingSuffix)) {
      const auto written = entry.last_write_time(ec);
      if (ec || fs::file_time_type::clock::now() - written < kMakingAge) continue;
      const int fd = tryLock(path, Make::No);
      if (fd < 0) continue;
      ::unlink(path.c_str());
      ::close(fd);
    } else if (const std::size_t mark = name.rfind(kCopyTemporaryMark); name[0] == '.' && mark != std::string::npos) {
      const std::string instance = name.substr(1, mark - 1);
      if (instance != instance_ && !runs(instance)) ::unlink(path.c_str());
    }
  }
}

RecoveryStore::~RecoveryStore() {
  for (const auto& [instance, fd] : heldLocks_) ::close(fd);
  if (!ok()) return;
  remove();
  ::unlink(pathOf(instance_, kLockSuffix).c_str());
  ::close(lock_);
}

std::string RecoveryStore::pathOf(const std::string& instance, const char* suffix) const {
  return (fs::path(folder_) / (instance + suffix)).string();
}

std::string RecoveryStore::copyPath() const { return pathOf(instance_, kCopySuffix); }

std::string RecoveryStore::keep(const std::string& scoreText, const std::string& originalFile) {
  if (!ok()) return error_;
  std::string bytes;
  bytes.reserve(kHeader.size() + originalFile.size() + 1 + scoreText.size());
  bytes.append(kHeader);
  bytes += escapeLine(originalFile);
  bytes += '\n';
  bytes += scoreText;
  const FileReplacement written = replaceFileContents(copyPath(), bytes);
  return written.error;
}

void RecoveryStore::remove() {
  if (ok()) ::unlink(copyPath().c_str());
}

std::vector<RecoveryCopy> RecoveryStore::leftBehind() {
  std::vector<RecoveryCopy> copies;
  if (!ok()) return copies;
  std::error_code ec;
  std::vector<std::string> instances;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder_, ec)) {
    const std::string name = entry.path().filename().string();
    if (endsWith(name, kCopySuffix)) instances.push_back(name.substr(0, name.size() - std::string_view(kCopySuffix).size()));
  }
  for (const std::string& instance : instances) {
    if (instance == instance_) continue;
    if (!heldLocks_.count(instance)) {
      const int fd = tryLock(pathOf(instance, kLockSuffix), Make::Yes);
      if (fd < 0) continue;  // its editor is running
      heldLocks_[instance] = fd;
    }
    const FileBytes bytes = readWholeFile(pathOf(instance, kCopySuffix), kLargestCopy);
    if (!bytes.ok() || bytes.value().compare(0, kHeader.size(), kHeader) != 0) continue;
    const std::string_view rest = std::string_view(bytes.value()).substr(kHeader.size());
    const std::size_t lineEnd = rest.find('\n');
    if (lineEnd == std::string_view::npos) continue;
    RecoveryCopy copy;
    copy.instance = instance;
    copy.originalFile = unescapeLine(rest.substr(0, lineEnd));
    copy.scoreText = std::string(rest.substr(lineEnd + 1));
    struct stat info {};
    if (::stat(pathOf(instance, kCopySuffix).c_str(), &info) == 0) copy.writtenAt = info.st_mtime;
    copies.push_back(std::move(copy));
  }
  std::stable_sort(copies.begin(), copies.end(),
                   [](const RecoveryCopy& a, const RecoveryCopy& b) { return a.writtenAt > b.writtenAt; });
  return copies;
}

void RecoveryStore::discard(const RecoveryCopy& copy) {
  auto held = heldLocks_.find(copy.instance);
  if (held == heldLocks_.end()) return;
  ::unlink(pathOf(copy.instance, kCopySuffix).c_str());
  ::unlink(pathOf(copy.instance, kLockSuffix).c_str());
  ::close(held->second);
  heldLocks_.erase(held);
}

}  // namespace quaverly
