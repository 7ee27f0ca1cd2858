/*
 * Replaces a file by way of a hidden temporary in the target's own folder: the constructor
 * resolves a link, refuses a directory and creates the temporary with mkstemp. putInPlace gives
 * the temporary the target's permissions, flushes it and renames it over the target, then flushes
 * the folder. Until the rename succeeds the destructor unlinks the temporary, so the target is
 * left as it was.
 */
#include "csound/file_in_place.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace quaverly::csound {

namespace {

namespace fs = std::filesystem;

std::string reason(int error) { return std::generic_category().message(error); }

// The process's umask, read without changing it (umask() would, for every thread).
mode_t currentUmask() {
  // Without this file or its Umask line, 022 is assumed.
  std::ifstream status("/proc/self/status");
  std::string key;
  while (status >> key) {
    if (key == "Umask:") {
      std::string value;
      status >> value;
      // The value is octal, so "0027" gives 027.
      return static_cast<mode_t>(std::stoul(value, nullptr, 8));
    }
  }
  return 022;
}

}  // namespace

FileInPlace::FileInPlace(std::string target) : target_(std::move(target)) {
  std::error_code ec;
  // Replace what a link points to, not the link itself.
  if (fs::is_symlink(target_, ec)) {
    const fs::path resolved = fs::weakly_canonical(target_, ec);
    if (!ec) target_ = resolved.string();
  }
  if (fs::is_directory(target_, ec)) {
    error_ = reason(EISDIR);
    return;
  }
  const fs::path path(target_);
  const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
  // Staying in the target's folder keeps the rename on one filesystem; "/a/song.orc" becomes
  // "/a/.song.orc.XXXXXX", whose Xs mkstemp fills in.
  temporary_ = (folder / ("." + path.filename().string() + ".XXXXXX")).string();
  const int fd = ::mkstemp(temporary_.data());
  if (fd < 0) {
    error_ = reason(errno);
    temporary_.clear();
    return;
  }
  ::close(fd);
}

FileInPlace::~FileInPlace() {
  if (!placed_ && !temporary_.empty()) ::unlink(temporary_.c_str());
}

std::string FileInPlace::putInPlace() {
  if (!ok()) return error_;
  struct stat old {};
  // An existing target keeps its permission bits; a new one gets 0666 less the umask, so umask 022
  // gives 0644.
  const mode_t mode = ::stat(target_.c_str(), &old) == 0 ? (old.st_mode & 07777) : (0666 & ~currentUmask());
  const int fd = ::open(temporary_.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return reason(errno);
  const bool flushed = ::fchmod(fd, mode) == 0 && ::fsync(fd) == 0;
  // errno is saved before close can overwrite it.
  const int error = errno;
  ::close(fd);
  if (!flushed) return reason(error);
  if (::rename(temporary_.c_str(), target_.c_str()) != 0) return reason(errno);
  placed_ = true;
  // The new name is durable once the folder is; a failure here loses nothing.
  const fs::path path(target_);
  const std::string folder = path.has_parent_path() ? path.parent_path().string() : std::string(".");
  const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  return {};
}

}  // namespace quaverly::csound
