// The note-entry handlers: the keyboard picture, the note-type palette and
// the rest buttons.
#include "core/form1.h"
#include "entry/key_map.h"
#include "entry/palette.h"
#include "entry/rests.h"

namespace quaverly {

// Kept for Image1_Click, which gets no coordinates of its own.
void Form1::Image1_MouseMove(int, int, float x, float y) { mouseX = x, mouseY = y; }

// The click carries no position: the key lies under the last pointer position.
void Form1::Image1_Click() {
  // The key is looked up and remembered even when no track is selected.
  entry.noteIndex = keyAt(mouseX, mouseY);
  // Without a selected track the note goes nowhere.
  if (Grid* grid = tracks.selectedGrid()) putColumn(*grid, entry.noteIndex, entry.noteIndex);
}

void Form1::showPaletteSelection() {
  // The images run from whole to thirty-second, the same order as the Image2 to Image7 click
  // handlers.
  quaverly::showPaletteSelection({&Image2, &Image3, &Image4, &Image5, &Image6, &Image7}, entry.noteType);
}

void Form1::chooseNoteType(NoteDuration duration) {
  // The palette is redrawn after choosing, so the selected face moves to the new type.
  entry.choose(noteValue(duration));
  showPaletteSelection();
}

void Form1::putRest(NoteDuration duration) {
  // The selected grid may be null; it is passed on as it is.
  quaverly::putRest(tracks.selectedGrid(), entry, defaultTexts(), noteValue(duration));
}

// Image2 to Image7 each choose one note type, whole down to thirty-second.
void Form1::Image2_Click() { chooseNoteType(NoteDuration::Whole); }
void Form1::Image3_Click() { chooseNoteType(NoteDuration::Half); }
void Form1::Image4_Click() { chooseNoteType(NoteDuration::Quarter); }
void Form1::Image5_Click() { chooseNoteType(NoteDuration::Eighth); }
void Form1::Image6_Click() { chooseNoteType(NoteDuration::Sixteenth); }
void Form1::Image7_Click() { chooseNoteType(NoteDuration::ThirtySecond); }

// Command7 to Command12 put rests, whole down to thirty-second.
void Form1::Command7_Click() { putRest(NoteDuration::Whole); }
void Form1::Command8_Click() { putRest(NoteDuration::Half); }
void Form1::Command9_Click() { putRest(NoteDuration::Quarter); }
void Form1::Command10_Click() { putRest(NoteDuration::Eighth); }
void Form1::Command11_Click() { putRest(NoteDuration::Sixteenth); }
void Form1::Command12_Click() { putRest(NoteDuration::ThirtySecond); }

}  // namespace quaverly
