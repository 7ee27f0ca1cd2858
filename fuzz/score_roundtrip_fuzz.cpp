// Whatever the parser accepts, built into tracks and written out again,
// reads back as the same notes: the writer mirrors the reader. A score the
// writer refuses must say why; what it writes must read, and must be written
// again the same once opened.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "application/files/score_builder.h"
#include "application/files/windowless_score.h"
#include "model/track_grid.h"
#include "scoreformat/score_parser.h"
#include "scoreformat/score_writer.h"

namespace {

using namespace quaverly;

// The notes of each track as the cells keep them, in file order; a note
// whose frequency reads as a rest's is a rest once built, so it is left out,
// and so is a track left with no note. Start times are not compared: notes
// that overlap in a file follow one another once built.
using Notes = std::map<int, std::vector<std::vector<std::string>>>;

Notes notesOf(const ScoreDescription& score) {
  Notes notes;
  for (const ScoreTrack& track : score.tracks)
    for (const ScoreNote& n : track.notes)
      if (n.frequencyText != kRestFrequency)
        notes[track.instrument].push_back({n.lengthText, n.amplitude, n.frequencyText, n.attack, n.release, n.other});
  return notes;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const ParsedScore first = parseScore(bytes);
  // Building is bounded by the parser's column limit; keep each run short.
  if (!first.ok() || first.value().columns > 20000) return 0;
  WindowlessScore score;
  buildScore(score.form(), first.value());
  const ScoreText text = scoreText(snapshotOf(score.form().tracks));
  if (!text.ok()) {
    if (text.error().why.empty()) std::abort();  // every refusal must say why
    return 0;
  }
  const ParsedScore second = parseScore(text.value());
  if (!second.ok()) std::abort();
  if (notesOf(second.value()) != notesOf(first.value())) std::abort();
  // What Save wrote is what Save writes again once opened: the rests it put
  // in the gaps and the starts it gave come back the same.
  WindowlessScore reopened;
  buildScore(reopened.form(), second.value());
  const ScoreText again = scoreText(snapshotOf(reopened.form().tracks));
  if (!again.ok() || again.value() != text.value()) std::abort();
  return 0;
}
