#pragma once
// Large, deterministic score files for benchmarks and the fuzzer's seeds:
// N notes over T tracks, every note type, rests between notes, parameter
// texts of realistic lengths, written in the editor's own file format.
#include <cstdint>
#include <string>

namespace quaverly::bench {

struct ScoreShape {
  int notes = 1000;
  int tracks = 4;
  std::uint32_t seed = 1;
  double restChance = 0.2;  // chance of a gap before a note
};

std::string generateScore(const ScoreShape& shape);

}  // namespace quaverly::bench
