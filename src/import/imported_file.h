#pragma once
// The Quaverly score file an import gives, made as the window makes it: the
// tracks are built through New, Add Track and `note`, and written as Save
// writes them. For the command line, which has no window.
#include <string>

#include "import/csound_score.h"

namespace quaverly {

struct ImportedFile {
  std::string text;     // the file's bytes; empty when error is set
  std::string summary;  // as the window shows it after an import
  std::string error;
  bool ok() const { return error.empty(); }
};

ImportedFile importedFile(const CsoundScore& score);

}  // namespace quaverly
