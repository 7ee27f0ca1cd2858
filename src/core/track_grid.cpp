/*
 * Puts one column for a note, rest or clef into a track's grid. It picks the picture and name,
 * then places the column at the end, or in insert mode at the current column while later columns
 * shift right. It then fills the parameter rows from the entry state and the note tables. A clef
 * gets only name, picture and width.
 */
#include "core/track_grid.h"

#include <array>
#include <utility>

#include "core/number_text.h"

namespace quaverly {

namespace {

// Negative numbers name the clef; otherwise only kFirstPitch through kLastRest count.
bool namesANote(int noteNo) { return noteNo < 0 || (noteNo >= kFirstPitch && noteNo <= kLastRest); }

// The frequency texts of the note table, written once: every note puts one.
const std::string& frequencyText(const NoteFreqs& noteFreqs, int k) {
  // A per-thread cache with one slot per pitch. A slot is rewritten only when empty or when its
  // table value changed, and numberText never returns empty text.
  thread_local std::array<std::pair<double, std::string>, kLastPitch + 1> written{};
  auto& [value, text] = written[static_cast<std::size_t>(k)];
  if (text.empty() || value != noteFreqs[static_cast<std::size_t>(k)]) {
    value = noteFreqs[static_cast<std::size_t>(k)];
    text = numberText(value);
  }
  return text;
}

const std::string& textOf(const std::string* s) {
  static const std::string empty;
  return s ? *s : empty;
}

}  // namespace

void note(Grid& grid, int pictureNo, int noteNo, const NoteEntry& entry, const NoteNames& noteNames,
          const NoteFreqs& noteFreqs) {
  const bool clef = noteNo < 0;
  if (!namesANote(noteNo)) return;
  const Picture picture = clef ? il1Picture(0, pictureNo) : il1Picture(entry.noteType, pictureNo);
  if (!isValidPicture(picture)) return;
  const std::string& name = clef ? kClefName : noteNames[static_cast<std::size_t>(noteNo)];

  int col;
  // Append mode, and every clef, adds the column at the end.
  if (entry.insertMode == 0 || clef) {
    grid.setCols(grid.Cols() + 1);
    col = grid.Cols() - 1;
    grid.setRowHeight(kRowMarker, kMarkerRowHeight);
  } else {
    // The new note takes the place of the current column, which moves right
    // with everything behind it; the Clef itself never moves.
    col = grid.Col();
    if (grid.Cols() == 0)
      col = 0;
    else if (isClefColumn(grid, col))
      col += 1;
    const int oldCols = grid.Cols();
    // The column count grows first, so moveColumns has room to shift oldCols-col columns one place
    // right.
    grid.setCols(oldCols + 1);
    // Marker colours stay at their column positions.
    grid.moveColumns(col, col + 1, oldCols - col, kRowMarker);
  }
  grid.setCol(col);
  grid.setRow(kRowName);
  grid.setText(name);
  grid.setRow(kRowPicture);
  grid.setRowHeight(kRowPicture, kPictureRowHeight);
  grid.setColWidth(col, clef ? kClefWidth : entry.noteWidth);
  grid.setCellPicture(picture);
  if (clef) return;

  const bool rest = noteNo >= kFirstRest;
  // Rests take the fixed rest frequency; pitches take the cached text of their table entry.
  grid.setTextAt(kRowFrequency, col, rest ? kRestFrequency : frequencyText(noteFreqs, noteNo));
  grid.setTextAt(kRowAttack, col, textOf(entry.attack));
  grid.setTextAt(kRowRelease, col, textOf(entry.release));
  grid.setTextAt(kRowOther, col, textOf(entry.misc));
  // The length is formatted fresh each time from the rest or note length of the entry.
  grid.setTextAt(kRowLength, col, numberText(rest ? entry.restLength : entry.noteLength));
  grid.setTextAt(kRowAmplitude, col, textOf(entry.amplitude));
}

}  // namespace quaverly
