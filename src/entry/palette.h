#pragma once
// The note-type palette: six pictures, whole to thirty-second, that choose the
// picture list, length and column width of the pitched notes entered next.
#include <span>

namespace quaverly {

class Form1;

struct NoteTypeChoice {
  int noteType;        // 1 whole, 2 half, 3 quarter, 4 eighth, 5 sixteenth, 6 thirty-second
  int unselectedFace;  // picture number in the list `notetypes`
  int selectedFace;
  double noteLength;  // beats
  int noteWidth;      // twips: the width of the type's note pictures plus a margin
};

// The choices in the palette's order, left to right (Image2 to Image7).
std::span<const NoteTypeChoice> noteTypeChoices();

// Shows the palette with `noteType` selected and every other type unselected,
// setting the pictures in the order Image2 to Image7. A type that is no choice
// leaves all six unselected.
void showPaletteSelection(Form1& form, int noteType);

// What a click on a palette picture does: shows it selected, then sets
// noteLength, noteType and noteWidth from the choice.
void chooseNoteType(Form1& form, const NoteTypeChoice& choice);

}  // namespace quaverly
