/*
 * Reserves an empty hidden temporary beside the target on construction and lets the caller write
 * it by path; putInPlace then sets its mode, flushes it and renames it over the target, and
 * otherwise the destructor unlinks it.
 */
#include "filesystem/file_in_place.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <system_error>

#include "filesystem/replace_steps.h"

namespace quaverly {

namespace fs = std::filesystem;
using replace_steps::reason;

FileInPlace::FileInPlace(std::string target) {
  // Replace what a link points to, not the link itself.
  target_ = replace_steps::resolvedTarget(target).string();
  std::error_code ec;
  if (fs::is_directory(target_, ec)) {
    error_ = reason(EISDIR);
    return;
  }
  const replace_steps::Temporary made = replace_steps::makeTemporaryBeside(target_);
  if (made.fd < 0) {
    error_ = reason(errno);
    return;
  }
  // Closed at once: the caller reopens it through temporaryPath().
  temporary_ = made.path;
  ::close(made.fd);
}

FileInPlace::~FileInPlace() {
  if (!placed_ && !temporary_.empty()) ::unlink(temporary_.c_str());
}

std::string FileInPlace::putInPlace() {
  if (!ok()) return error_;
  struct stat old {};
  // The old file's permission bits are kept, setuid and sticky included; with no old file, a umask
  // of 022 gives 0644.
  const mode_t mode = ::stat(target_.c_str(), &old) == 0 ? (old.st_mode & 07777) : replace_steps::newFileMode();
  const int fd = ::open(temporary_.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return reason(errno);
  const bool flushed = ::fchmod(fd, mode) == 0 && ::fsync(fd) == 0;
  // Saved before close, which can change errno.
  const int error = errno;
  ::close(fd);
  if (!flushed) return reason(error);
  if (::rename(temporary_.c_str(), target_.c_str()) != 0) return reason(errno);
  // Set only after the rename succeeds, so the destructor leaves the placed file's former name
  // alone.
  placed_ = true;
  replace_steps::syncFolderOf(target_);
  return {};
}

}  // namespace quaverly
