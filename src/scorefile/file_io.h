#pragma once
// Reading a whole file, and replacing a file only once its new contents are
// safely on disk.
#include <cstddef>
#include <string>
#include <string_view>

namespace quaverly {

struct FileBytes {
  std::string bytes;
  std::string error;  // why the file could not be read; empty when it was
  bool ok() const { return error.empty(); }
};

// The whole file; refused when it holds more than mostBytes.
FileBytes readWholeFile(const std::string& path, std::size_t mostBytes);

// Writes the bytes to a new file beside path and renames it over path once
// it is complete and flushed, so that path holds either its old contents or
// the new ones, never a part. Returns why it failed, empty on success; after
// a failure path is as it was and no temporary file remains.
std::string replaceFileContents(const std::string& path, std::string_view bytes);

}  // namespace quaverly
