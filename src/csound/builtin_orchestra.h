#pragma once
// The built-in orchestra: one voice for every track, written once in
// builtin.orc and compiled into the program.
#include <set>
#include <string>
#include <string_view>

namespace quaverly::csound {

// builtin.orc as written, with its placeholder for the track numbers.
std::string_view builtinOrchestraSource();

// The built-in orchestra ready for Csound, with a voice for each of these
// instrument numbers (track numbers, 1 to 32767). With none it still
// compiles, with a voice for instrument 1.
std::string builtinOrchestra(const std::set<int>& instruments);

}  // namespace quaverly::csound
