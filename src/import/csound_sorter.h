#pragma once
// Csound's own score preprocessor, the one its scsort utility runs: any score
// Csound reads (carry, "+", ramps, np/pp, tempo, sections, loops, repeats,
// macros, "[ ]" expressions) comes out as plain, time-ordered statements.
#include <cstddef>
#include <string>
#include <string_view>

namespace quaverly {

struct SorterRun {
  std::string output;    // the sorted statements, one a line
  std::string messages;  // what Csound said while it read the score, one message a line
  bool ok = false;       // false when Csound gave up on the score
};

struct SorterLimits {
  // A score that expands beyond this (a loop run a billion times) is refused.
  std::size_t mostOutputBytes = std::size_t{256} << 20;
};

// Runs the score text through Csound's sorter. includeFolder is where the
// score's #include files are looked for (the folder of the score's file);
// empty for the current folder.
SorterRun sortScore(std::string_view score, const std::string& includeFolder = {}, SorterLimits limits = {});

}  // namespace quaverly
