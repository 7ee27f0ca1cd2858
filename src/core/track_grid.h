#pragma once
// The one operation that puts a column (the Clef, a note or a rest) into a
// track grid, and the grid layout it writes.
#include <string>

#include "core/controls/grid.h"
#include "core/note_table.h"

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

// What `note` reads of the main window: the note-entry state and the texts
// of the four default boxes, as they stand when the column is put.
struct NoteEntry {
  int noteType = 3;
  int noteWidth = 412;
  int insertMode = 0;
  double noteLength = 1;
  double restLength = 0;
  const std::string* amplitude = nullptr;
  const std::string* attack = nullptr;
  const std::string* release = nullptr;
  const std::string* misc = nullptr;
};

// Puts one column into the grid: appended at the right end in append mode,
// inserted before the current column in insert mode (behind the Clef when the
// Clef is current). The Clef (any negative noteNo) is always appended. On
// return the grid's current column is the new column. An index that names no
// note, or a picture number outside its list, puts nothing.
void note(Grid& grid, int pictureNo, int noteNo, const NoteEntry& entry, const NoteNames& noteNames,
          const NoteFreqs& noteFreqs);

// True when the column is the Clef ("Clef" in its name row).
inline bool isClefColumn(const Grid& grid, int col) { return grid.textAt(kRowName, col) == kClefName; }

}  // namespace quaverly
