// The file an import makes, played by Csound, starts every note when the
// original did and at the pitch the original's unit gives.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "import/imported_score.h"
#include "import/sorted_numbers.h"
#include "import_test_support.h"
#include "application/files/score_builder.h"
#include "scoreformat/score_writer.h"
#include "support/form_fixture.h"

namespace quaverly::testing {
namespace {

using Onset = std::pair<double, double>;  // start, hertz

std::vector<Onset> onsetsOf(const CsoundScore& score) {
  std::vector<Onset> out;
  for (const ScoreInstrument& instrument : score.instruments)
    for (const std::size_t i : instrument.notes) {
      const CsoundNote& n = score.sorted.notes[i];
      out.emplace_back(n.start, noteCells(n, instrument.choice).frequencyValue);
    }
  std::sort(out.begin(), out.end());
  return out;
}

// A Quaverly file keeps the frequency in p5.
std::vector<Onset> onsetsOfSaved(const SortedScore& saved) {
  std::vector<Onset> out;
  for (const CsoundNote& n : saved.notes)
    out.emplace_back(n.start, n.fields.size() > 1 ? sortedNumber(n.fields[1]).value_or(-1) : -1);
  std::sort(out.begin(), out.end());
  return out;
}

class ImportRoundTrip : public FormFixture {};

TEST_F(ImportRoundTrip, CsoundPlaysTheImportedFileAtTheOriginalsTimesAndPitches) {
  const char* const scores[] = {
      // tempo changes, a gap of a third of a beat, pch
      "t 0 90 4 150\ni1 0 1 1000 8.00\ni1 + . . 8.04\ni1 [7/3] 0.5 . 8.07\ni1 5 0.1 . 9.00\ni1 5.3 2 . 7.11\n",
      // sections, a loop and a repeat
      "i1 0 1.5 0.5 440\ns\n{ 4 N\ni2 [$N*0.75] 0.5 0.5 [220*($N+1)]\n}\ns 7\nr 2 K\ni3 0 0.3 60 0.5\n",
      // chords and legato overlaps, held notes, MIDI in p4
      "i1 0 2 60 0.5\ni1 0 2 64 0.5\ni1 0 2 67 0.5\ni1 1.9 1 72 0.5\ni2.1 0 -1 1 330\ni2.1 2.5 1 1 440\n",
  };
  for (const char* text : scores) {
    const CsoundScore score = readScore(text);
    const ImportedScore imported = importedScore(score);
    ASSERT_TRUE(imported.ok()) << imported.error;
    buildScore(*form, imported.score);
    const ScoreText saved = scoreText(snapshotOf(form->tracks));
    ASSERT_TRUE(saved.ok()) << text;

    const std::vector<Onset> original = onsetsOf(score);
    const std::vector<Onset> played = onsetsOfSaved(sorted(saved.value()));
    ASSERT_EQ(played.size(), original.size()) << text << "\n" << saved.value();
    for (std::size_t k = 0; k < original.size(); ++k) {
      EXPECT_NEAR(played[k].first, original[k].first, 1e-3) << text << " note " << k;
      EXPECT_NEAR(played[k].second, original[k].second, original[k].second * 1e-9) << text << " note " << k;
    }
  }
}

}  // namespace
}  // namespace quaverly::testing
