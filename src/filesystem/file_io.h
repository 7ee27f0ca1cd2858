#pragma once
// Reading a whole file, and replacing a file only once its new contents are
// safely on disk.
#include <sys/types.h>

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "model/result.h"

namespace quaverly {

// A file's bytes, or why it could not be read.
using FileBytes = Result<std::string, std::string>;

// The whole file; refused when it holds more than mostBytes.
FileBytes readWholeFile(const std::string& path, std::size_t mostBytes);

struct FileReplacement {
  std::string error;  // why the file does not hold the new contents; empty when it does
  // After a failure: where the new contents were kept whole because the file
  // could not be put back as it was. Empty when the file is as it was.
  std::string keptCopy;
  bool ok() const { return error.empty(); }
};

// Writes the bytes to a new file beside path, flushed to disk, and only then
// puts them in place, so that path holds either its old contents or the new
// ones. A file that this user may not write is refused and left alone. The
// new copy is renamed over path when it can be the same file to everyone:
// path has no other hard links, and the user owns it and can give the copy
// its group. Otherwise the bytes are written through the existing file, which
// keeps its links, owner, group and mode; should that fail, its old contents
// are written back. After a failure no temporary file remains, except a
// keptCopy.
FileReplacement replaceFileContents(const std::string& path, std::string_view bytes);

// Writes at an offset of an open file, as pwrite does.
using WriteAt = std::function<ssize_t(int fd, const void* data, std::size_t size, off_t offset)>;
// The same, with the writes through an existing file made by writeAt, so
// that tests can make them fail.
FileReplacement replaceFileContents(const std::string& path, std::string_view bytes, const WriteAt& writeAt);

}  // namespace quaverly
