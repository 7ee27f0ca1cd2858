#pragma once
// The score as scripts see it: tracks in the order of their tabs, each a
// list of columns with the note they show and the six texts of their cells.
// It is the content of the JSON form (`--json`, `--from-json`); this file
// holds what that form means, the JSON text itself is read and written beside it.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "model/track_grid.h"

namespace quaverly {

class MainWindow;
class Grid;

// The six texts of a column, by their keys in the JSON form, in its order.
struct SheetText {
  const char* key;
  TrackRow row;
};
inline constexpr std::array<SheetText, 6> kSheetTexts{{{"length", kRowLength},
                                                       {"amplitude", kRowAmplitude},
                                                       {"frequency", kRowFrequency},
                                                       {"attack", kRowAttack},
                                                       {"release", kRowRelease},
                                                       {"other", kRowOther}}};

// What a column shows: its note index (-1 the Clef, 1..88 pitches, 89..94
// rests) and note type (1 whole .. 6 thirty-second; a rest's own kind; 0 for
// the Clef).
struct ColumnNote {
  int note = 0;
  int type = 0;
};
// Read from the column's picture, which the program always puts with it;
// nothing for a column that shows no note.
std::optional<ColumnNote> columnNote(const Grid& grid, int col);

// A column as a script describes it: whatever is left out is made as a
// click makes it.
struct SheetColumn {
  std::optional<std::string> name;
  std::optional<int> note, type, width;
  std::array<std::optional<std::string>, kSheetTexts.size()> texts;
};

struct SheetTrack {
  int number = 0;
  std::vector<SheetColumn> columns;
};

struct ScoreSheet {
  std::vector<SheetTrack> tracks;
  std::optional<int> selected;  // the selected track's number; the first track when left out
};

// Replaces the score by the sheet's tracks, built as Open builds a file's:
// New, then each track through Add Track and its columns as the keyboard,
// the palette and the rest buttons put them, then the texts and widths the
// sheet gives. Everything is checked first: on a refusal nothing has changed
// and the result says where and why ("tracks[0].columns[2].note: ...");
// it is empty when the score was built. The file name stays as it was.
std::string buildSheet(MainWindow& form, const ScoreSheet& sheet);

}  // namespace quaverly
