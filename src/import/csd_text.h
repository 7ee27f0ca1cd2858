#pragma once
// The parts of a Csound unified file (.csd) that the import reads: the score
// of its <CsScore> element and the orchestra of its <CsInstruments>.
#include <optional>
#include <string>
#include <string_view>

namespace quaverly {

struct CsdParts {
  std::optional<std::string_view> score;       // nothing when the file has no <CsScore>
  std::optional<std::string_view> orchestra;   // nothing when the file has no <CsInstruments>
  std::string scoreProgram;                    // the bin="..." of a score that a program writes
};

// True when the text is a unified file rather than a bare score.
bool isCsd(std::string_view text);

CsdParts csdParts(std::string_view text);

}  // namespace quaverly
