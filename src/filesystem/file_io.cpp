#include "filesystem/file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <system_error>

#include "filesystem/replace_steps.h"

namespace quaverly {

namespace {

using replace_steps::reason;

// Closes a descriptor when it goes out of scope.
class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  ~FileDescriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  int get() const { return fd_; }
  // Closes now, reporting the error that a late write may only show here.
  int close() {
    const int result = ::close(fd_);
    fd_ = -1;
    return result;
  }

 private:
  int fd_;
};

bool writeAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

// Writes the bytes from the start of the file, as writeAt writes.
bool writeAllAt(int fd, std::string_view bytes, const WriteAt& writeAt) {
  off_t offset = 0;
  while (!bytes.empty()) {
    const ssize_t n = writeAt(fd, bytes.data(), bytes.size(), offset);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    if (n == 0) {
      errno = EIO;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
    offset += n;
  }
  return true;
}

bool readAll(int fd, std::string& out) {
  char buffer[1 << 16];
  for (off_t offset = 0;;) {
    const ssize_t n = ::pread(fd, buffer, sizeof buffer, offset);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    if (n == 0) return true;
    out.append(buffer, static_cast<std::size_t>(n));
    offset += n;
  }
}

// Why this process may not change the existing file itself; empty when it
// may. Being allowed to replace a file in its folder is not enough: the file
// must be writable to this user, as when it is opened for writing.
std::string whyNotWritable(const std::filesystem::path& target, const struct stat& info) {
  if (::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) == 0) return {};
  const int error = errno;
  if (error != EACCES) return reason(error);
  if (info.st_uid == ::geteuid()) return "the file is read-only";
  return "the file belongs to another user, who has not allowed you to change it";
}

// Puts the bytes into the existing file, whose links, owner and mode stay;
// the complete new contents are already safe in the copy beside it. Should
// the writing fail, the old contents go back, and the copy is kept only when
// even that fails.
FileReplacement writeThrough(const std::filesystem::path& target, const std::string& copy, std::string_view bytes,
                             const WriteAt& writeAt) {
  FileReplacement result;
  auto fail = [&](int error) {
    ::unlink(copy.c_str());
    result.error = reason(error);
    return result;
  };
  FileDescriptor fd(::open(target.c_str(), O_RDWR | O_CLOEXEC));
  if (fd.get() < 0) return fail(errno);
  std::string old;
  if (!readAll(fd.get(), old)) return fail(errno);
  // Room first, so that a full disk stops the save before the file changes.
  if (bytes.size() > old.size() &&
      ::fallocate(fd.get(), FALLOC_FL_KEEP_SIZE, 0, static_cast<off_t>(bytes.size())) != 0 && errno != EOPNOTSUPP &&
      errno != ENOSYS)
    return fail(errno);

  auto put = [&](std::string_view contents) {
    return writeAllAt(fd.get(), contents, writeAt) && ::ftruncate(fd.get(), static_cast<off_t>(contents.size())) == 0 &&
           ::fsync(fd.get()) == 0;
  };
  if (put(bytes)) {
    ::unlink(copy.c_str());
    return result;
  }
  result.error = reason(errno);
  if (put(old))
    ::unlink(copy.c_str());
  else
    result.keptCopy = copy;
  return result;
}

}  // namespace

FileBytes readWholeFile(const std::string& path, std::size_t mostBytes) {
  const std::string tooLarge = "the file is too large to be a score";
  // Non-blocking, so that a named pipe cannot hold the window until someone writes to it.
  FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
  if (fd.get() < 0) return failure(reason(errno));
  struct stat info {};
  if (::fstat(fd.get(), &info) != 0) return failure(reason(errno));
  if (S_ISDIR(info.st_mode)) return failure(reason(EISDIR));
  if (!S_ISREG(info.st_mode)) return failure(std::string("it is not a file but a device or a pipe"));
  if (static_cast<std::size_t>(info.st_size) > mostBytes) return failure(tooLarge);
  // The size is known: the bytes go straight into a text of that size.
  std::string bytes(static_cast<std::size_t>(info.st_size), '\0');
  std::size_t filled = 0;
  while (filled < bytes.size()) {
    const ssize_t n = ::read(fd.get(), bytes.data() + filled, bytes.size() - filled);
    if (n < 0) {
      if (errno == EINTR) continue;
      return failure(reason(errno));
    }
    if (n == 0) break;  // the file got shorter meanwhile
    filled += static_cast<std::size_t>(n);
  }
  bytes.resize(filled);
  // A file that grew meanwhile is read on to its end.
  char buffer[1 << 16];
  for (;;) {
    const ssize_t n = ::read(fd.get(), buffer, sizeof buffer);
    if (n < 0) {
      if (errno == EINTR) continue;
      return failure(reason(errno));
    }
    if (n == 0) break;
    if (bytes.size() + static_cast<std::size_t>(n) > mostBytes) return failure(tooLarge);
    bytes.append(buffer, static_cast<std::size_t>(n));
  }
  return bytes;
}

FileReplacement replaceFileContents(const std::string& path, std::string_view bytes) {
  return replaceFileContents(path, bytes, ::pwrite);
}

FileReplacement replaceFileContents(const std::string& path, std::string_view bytes, const WriteAt& writeAt) {
  namespace fs = std::filesystem;
  FileReplacement result;
  std::error_code ec;
  // Replace what a link points to, not the link itself.
  const fs::path target = replace_steps::resolvedTarget(path);
  if (fs::is_directory(target, ec)) {
    result.error = reason(EISDIR);
    return result;
  }

  struct stat old {};
  const bool existed = ::stat(target.c_str(), &old) == 0;
  if (existed) {
    result.error = whyNotWritable(target, old);
    if (!result.error.empty()) return result;
  }

  const replace_steps::Temporary made = replace_steps::makeTemporaryBeside(target);
  const std::string& temporary = made.path;
  FileDescriptor fd(made.fd);
  if (fd.get() < 0) {
    result.error = reason(errno);
    return result;
  }
  auto fail = [&](int error) {
    ::unlink(temporary.c_str());
    result.error = reason(error);
    return result;
  };
  if (!writeAll(fd.get(), bytes)) return fail(errno);

  // A renamed copy is a new file: it keeps nothing of the old one but what is
  // given to it here. Where it cannot be the same file to everyone, the old
  // file takes the bytes itself.
  bool throughOldFile = existed && S_ISREG(old.st_mode) && (old.st_nlink > 1 || old.st_uid != ::geteuid());
  if (!throughOldFile) {
    struct stat copy {};
    if (existed && ::fstat(fd.get(), &copy) == 0 && copy.st_gid != old.st_gid && ::fchown(fd.get(), -1, old.st_gid) != 0)
      throughOldFile = S_ISREG(old.st_mode);
  }
  if (!throughOldFile && ::fchmod(fd.get(), existed ? (old.st_mode & 07777) : replace_steps::newFileMode()) != 0) return fail(errno);
  if (::fsync(fd.get()) != 0) return fail(errno);
  if (fd.close() != 0) return fail(errno);
  if (throughOldFile) return writeThrough(target, temporary, bytes, writeAt);

  if (::rename(temporary.c_str(), target.c_str()) != 0) return fail(errno);
  replace_steps::syncFolderOf(target);
  return result;
}

}  // namespace quaverly
