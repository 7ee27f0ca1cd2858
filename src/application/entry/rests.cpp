#include "application/entry/rests.h"

#include "model/track_grid.h"

namespace quaverly {

namespace {

// `putColumn` takes the placeholder picture of a rest from the current note
// type's list; the rest's own slice replaces it.
constexpr int kPlaceholderPicture = 1;

}  // namespace

void putRest(Grid* grid, NoteEntryState& entry, const ColumnTexts& texts, const NoteValue& rest) {
  entry.restLength = rest.beats;
  entry.noteIndex = rest.restIndex;
  if (!grid) return;
  NoteEntryState restEntry = entry;
  restEntry.noteWidth = rest.columnWidth;
  const int colsBefore = grid->Cols();
  putColumn(*grid, kPlaceholderPicture, rest.restIndex, restEntry, texts);
  // Only a column that `putColumn` really put is the rest's: when it put
  // none, the current column belongs to another note or to the Clef.
  if (grid->Cols() > colsBefore) grid->setPictureAt(kRowPicture, grid->Col(), listPicture(PictureList::StaffRests, rest.restPicture));
}

}  // namespace quaverly
