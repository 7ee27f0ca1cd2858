#include "entry/palette.h"

#include <array>
#include <cstdint>

#include "core/form1.h"

namespace quaverly {

namespace {

// Faces come in pairs in `notetypes`, the unselected face first; the pairs are
// stored in the list's own order, not the palette's.
constexpr NoteTypeChoice kChoices[] = {
    {1, 3, 4, 4, 727},      // whole
    {2, 5, 6, 2, 547},      // half
    {3, 9, 10, 1, 412},     // quarter
    {4, 11, 12, 0.5, 412},  // eighth
    {5, 1, 2, 0.25, 412},   // sixteenth
    {6, 7, 8, 0.125, 412},  // thirty-second
};

std::array<Image*, std::size(kChoices)> paletteImages(Form1& form) {
  return {&form.Image2, &form.Image3, &form.Image4, &form.Image5, &form.Image6, &form.Image7};
}

}  // namespace

std::span<const NoteTypeChoice> noteTypeChoices() { return kChoices; }

void showPaletteSelection(Form1& form, int noteType) {
  const auto images = paletteImages(form);
  for (std::size_t i = 0; i < images.size(); ++i) {
    const NoteTypeChoice& c = kChoices[i];
    images[i]->setPicture(listPicture(PictureList::Notetypes, c.noteType == noteType ? c.selectedFace : c.unselectedFace));
  }
}

void chooseNoteType(Form1& form, const NoteTypeChoice& choice) {
  showPaletteSelection(form, choice.noteType);
  form.noteLength = choice.noteLength;
  form.noteType = static_cast<std::int16_t>(choice.noteType);
  form.noteWidth = static_cast<std::int16_t>(choice.noteWidth);
}

}  // namespace quaverly
