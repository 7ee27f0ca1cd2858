#pragma once
// The rest buttons: each puts a rest of its own length and width into the
// selected track, whatever note value the palette has chosen.
#include "model/controls/grid.h"
#include "model/note_entry.h"

namespace quaverly {

// Puts the rest of this value at the entry's place in the grid and shows
// its staff slice on the column. The entry keeps the rest's note index and
// length; the palette's column width stays in force for the notes after it.
// Without a grid only the entry changes.
void putRest(Grid* grid, NoteEntryState& entry, const ColumnTexts& texts, const NoteValue& rest);

}  // namespace quaverly
