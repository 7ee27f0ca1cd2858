#pragma once
// The note-type palette: six pictures, whole to thirty-second, that choose
// the note value of the pitched notes entered next.
#include <array>

#include "model/controls/simple_controls.h"
#include "model/note_values.h"

namespace quaverly {

// Shows the palette with the value of `noteType` selected and every other
// one unselected, setting the pictures left to right. A type that is no
// value leaves all six unselected.
void showPaletteSelection(const std::array<Image*, kNoteValues.size()>& palette, int noteType);

}  // namespace quaverly
