#include "model/track_grid.h"

#include <array>

#include "model/number_text.h"

namespace quaverly {

namespace {

bool namesANote(int noteNo) { return noteNo < 0 || (noteNo >= kFirstPitch && noteNo <= kLastRest); }

// The frequency texts of the note table, written once and shared by every
// cell that holds one: every note puts one.
const std::string& frequencyText(int k) {
  static const auto texts = [] {
    std::array<const std::string*, kLastPitch + 1> t{};
    for (int i = kFirstPitch; i <= kLastPitch; ++i)
      t[static_cast<std::size_t>(i)] = &shareText(numberText(noteTable().freqs[static_cast<std::size_t>(i)]));
    return t;
  }();
  return *texts[static_cast<std::size_t>(k)];
}

}  // namespace

void putColumn(Grid& grid, int pictureNo, int noteNo, const NoteEntryState& entry, const ColumnTexts& texts) {
  const bool clef = noteNo < 0;
  if (!namesANote(noteNo)) return;
  const Picture picture = clef ? staffNotePicture(0, pictureNo) : staffNotePicture(entry.noteType, pictureNo);
  if (!isValidPicture(picture)) return;
  const std::string& name = clef ? kClefName : noteTable().names[static_cast<std::size_t>(noteNo)];

  int col;
  if (entry.mode == EntryMode::Append || clef) {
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
  grid.setTextAt(kRowFrequency, col, rest ? kRestFrequency : frequencyText(noteNo));
  grid.setTextAt(kRowAttack, col, std::string(texts.attack));
  grid.setTextAt(kRowRelease, col, std::string(texts.release));
  grid.setTextAt(kRowOther, col, std::string(texts.misc));
  grid.setTextAt(kRowLength, col, numberText(rest ? entry.restLength : entry.noteLength));
  grid.setTextAt(kRowAmplitude, col, std::string(texts.amplitude));
}

}  // namespace quaverly
