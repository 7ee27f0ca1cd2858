#pragma once
// The text of a score file, built from a snapshot of the tracks in the order
// of their tabs. Before anything is written every note is checked: a note
// that could not come back as it stands when the file is read again is
// refused, and the refusal is the result. The one change made on the way:
// each line break of an other text (typed into a multi-line box) is written
// as a space, so the note stays on its line. Nothing here reads a window:
// the writer is tested and fuzzed on snapshots, as the reader is on text.
#include <string>
#include <string_view>
#include <vector>

#include "model/result.h"
#include "model/track_list.h"

namespace quaverly {

// One column of a track after its Clef: the texts of its rows as they stand.
struct ScoreColumn {
  std::string_view name, length, amplitude, frequency, attack, release, other;
};

struct TrackSnapshot {
  int number = 0;
  std::vector<ScoreColumn> columns;  // the grid's column 1 first
};

// The tracks in the order of their tabs.
using ScoreSnapshot = std::vector<TrackSnapshot>;

// The texts are views of the grids' cells, good while the grids stay unchanged.
ScoreSnapshot snapshotOf(const TrackList& tracks);

// Why a score cannot be written: the track, the grid column (the Clef is
// column 0), the field and what is wrong.
struct SaveRefusal {
  int track = 0;
  int column = 0;
  std::string columnName;  // the name in the column's header: "A 1", "1/4 R"
  std::string field;       // "length", "amplitude", ..., "other text", "start"
  std::string why;         // the field's text and what is wrong with it
};

using ScoreText = Result<std::string, SaveRefusal>;

ScoreText scoreText(const ScoreSnapshot& score);
// The same text read straight from the tracks' grids, without a snapshot of
// every cell first.
ScoreText scoreText(const TrackList& tracks);

}  // namespace quaverly
