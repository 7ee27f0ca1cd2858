#pragma once
// Short ways to run a score through Csound's sorter and read it back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "import/csound_score.h"
#include "import/csound_sorter.h"
#include "import/sorted_score.h"

namespace quaverly::testing {

inline SortedScore sorted(const std::string& score) {
  const SorterRun run = sortScore(score);
  EXPECT_TRUE(run.ok) << run.messages;
  return readSortedScore(run.output);
}

// The notes as (instrument, start, length) with the fields after p3.
struct NoteSeen {
  double instrument, start, length;
  std::vector<std::string> fields;
  bool operator==(const NoteSeen&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const NoteSeen& n) {
  out << "i" << n.instrument << " " << n.start << " " << n.length;
  for (const std::string& f : n.fields) out << " " << f;
  return out;
}

inline std::vector<NoteSeen> notesOf(const SortedScore& score) {
  std::vector<NoteSeen> seen;
  for (const CsoundNote& n : score.notes) seen.push_back({n.instrument, n.start, n.length, n.fields});
  return seen;
}

inline CsoundScore readScore(const std::string& text) {
  CsoundScoreReading reading = readCsoundScore(text);
  EXPECT_TRUE(reading.ok()) << reading.error;
  return reading.ok() ? std::move(*reading.score) : CsoundScore{};
}

}  // namespace quaverly::testing
