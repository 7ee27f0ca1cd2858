#pragma once
// The one operation that puts a column (the Clef, a note or a rest) into a
// track grid, and the grid layout it writes.
#include <string>

#include "model/controls/grid.h"
#include "model/note_entry.h"
#include "model/note_table.h"

namespace quaverly {

// Rows of a track grid.
enum TrackRow : int {
  kRowName = 0,
  kRowPicture = 1,
  kRowMarker = 2,
  kRowLength = 3,
  kRowAmplitude = 4,
  kRowFrequency = 5,
  kRowAttack = 6,
  kRowRelease = 7,
  kRowOther = 8,
  kTrackRows = 9,
};

constexpr int kClefWidth = 620;
constexpr int kPictureRowHeight = 2500;
constexpr int kMarkerRowHeight = 500;
inline const std::string kClefName = "Clef";
inline const std::string kRestFrequency = "-1";

// Puts one column into the grid: appended at the right end in append mode,
// inserted before the current column in insert mode (behind the Clef when the
// Clef is current). The Clef (any negative noteNo) is always appended. A
// pitched note takes its picture from the entry's note type, its length and
// width from the entry; a rest takes the entry's rest length. On return the
// grid's current column is the new column. An index that names no note, or a
// picture number outside its list, puts nothing.
void putColumn(Grid& grid, int pictureNo, int noteNo, const NoteEntryState& entry, const ColumnTexts& texts);

// True when the column is the Clef ("Clef" in its name row).
inline bool isClefColumn(const Grid& grid, int col) { return grid.textAt(kRowName, col) == kClefName; }

}  // namespace quaverly
