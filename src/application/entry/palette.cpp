/*
 * Sets each palette image to its selected or unselected face by comparing noteType with the note
 * value at the same index.
 */
#include "application/entry/palette.h"

namespace quaverly {

void showPaletteSelection(const std::array<Image*, kNoteValues.size()>& palette, int noteType) {
  for (std::size_t i = 0; i < palette.size(); ++i) {
    const NoteValue& value = kNoteValues[i];
    palette[i]->setPicture(listPicture(PictureList::PaletteFaces,
                                       value.noteType == noteType ? value.selectedFace : value.unselectedFace));
  }
}

}  // namespace quaverly
