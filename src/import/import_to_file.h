#pragma once
// The command line's import: a Csound score or unified file read through
// Csound's sorter and written as Save writes a Quaverly score, without a
// window. What the window's import dialog lets the user choose, the caller
// may fix here for every instrument.
#include <string>

#include "import/csound_score.h"

namespace quaverly {

struct FileImport {
  bool ok = false;
  // On success the summary's first line ("N notes in M tracks; K statements
  // skipped (...)"); else why nothing was written.
  std::string message;
};

FileImport importToFile(const std::string& in, const std::string& out, const ChoiceOverrides& overrides = {});

}  // namespace quaverly
