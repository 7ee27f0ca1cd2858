#pragma once
// A file written under a temporary name beside its target and renamed over
// it only once it is complete, so that a cancelled or failed write leaves
// nothing at the chosen name (and an older file there as it was).
#include <string>

namespace quaverly {

class FileInPlace {
 public:
  // Reserves a new, empty temporary file beside target; check ok().
  explicit FileInPlace(std::string target);
  // Removes the temporary file unless it was put in place.
  ~FileInPlace();
  FileInPlace(const FileInPlace&) = delete;
  FileInPlace& operator=(const FileInPlace&) = delete;

  bool ok() const { return error_.empty(); }
  const std::string& error() const { return error_; }
  const std::string& temporaryPath() const { return temporary_; }

  // Flushes the finished temporary file to disk, gives it the mode a new
  // file gets (or the old file's), and renames it to the target. Returns why
  // it failed, empty on success.
  std::string putInPlace();

 private:
  std::string target_;
  std::string temporary_;
  std::string error_;
  bool placed_ = false;
};

}  // namespace quaverly
