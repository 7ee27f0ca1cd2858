#pragma once
// The text of a score file, built from the tracks in the order of their tabs.
// Before anything is written every note is checked: a note that could not
// come back as it stands when the file is read again is refused. The one
// change made on the way: each line break of an other text (typed into a
// multi-line box) is written as a space, so the note stays on its line.
#include <optional>
#include <string>

#include "core/track_list.h"

namespace quaverly {

// Why a score cannot be written: the track (its number as the tab shows
// it), the grid column (the Clef is column 0), the field and what is wrong.
struct SaveRefusal {
  std::string track;
  int column = 0;
  std::string columnName;  // the name in the column's header: "A 1", "1/4 R"
  std::string field;       // "length", "amplitude", ..., "other text", "start"
  std::string why;         // the field's text and what is wrong with it
};

struct ScoreText {
  std::string text;
  std::optional<SaveRefusal> refusal;
  bool ok() const { return !refusal; }
};

ScoreText scoreText(const TrackList& tracks);

}  // namespace quaverly
