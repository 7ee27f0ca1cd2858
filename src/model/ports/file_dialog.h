#pragma once
// The desktop's file dialog, as the core asks for it.
#include <optional>
#include <string>
#include <vector>

namespace quaverly {

struct FileFilter {
  std::string description;  // "Text Files (*.sco)"
  std::string pattern;      // "*.sco"
};

struct FileDialogRequest {
  std::string title;                // "Open" or "Save As"
  std::vector<FileFilter> filters;  // in the order shown
  int filterIndex = 1;              // 1-based entry chosen at first
  std::string defaultSuffix;        // added to a typed name without one: "sco"
  int maxFileNameLength = 32767;
  // Only an existing file may be chosen, as for "Open" (an import, too).
  bool existingFile = false;
};

class FileDialogPort {
 public:
  virtual ~FileDialogPort() = default;
  // The full path chosen, or nothing when the user cancelled or the dialog failed.
  // The same dialog lets the user pick an existing file or type a new name.
  virtual std::optional<std::string> ask(const FileDialogRequest& request) = 0;
};

}  // namespace quaverly
