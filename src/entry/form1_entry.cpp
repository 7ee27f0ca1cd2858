// The note-entry handlers: the keyboard picture, the note-type palette and
// the rest buttons.
#include <cstdint>

#include "core/form1.h"
#include "entry/key_map.h"
#include "entry/palette.h"
#include "entry/rests.h"

namespace quaverly {

void Form1::Image1_MouseMove(int, int, float x, float y) { mouseX = x, mouseY = y; }

// The click carries no position: the key lies under the last pointer position.
void Form1::Image1_Click() {
  noteIndex = static_cast<std::int16_t>(keyAt(mouseX, mouseY));
  if (Grid* grid = selectedGrid()) note(noteIndex, *grid, noteIndex);
}

void Form1::Image2_Click() { chooseNoteType(*this, noteTypeChoices()[0]); }
void Form1::Image3_Click() { chooseNoteType(*this, noteTypeChoices()[1]); }
void Form1::Image4_Click() { chooseNoteType(*this, noteTypeChoices()[2]); }
void Form1::Image5_Click() { chooseNoteType(*this, noteTypeChoices()[3]); }
void Form1::Image6_Click() { chooseNoteType(*this, noteTypeChoices()[4]); }
void Form1::Image7_Click() { chooseNoteType(*this, noteTypeChoices()[5]); }

void Form1::Command7_Click() { putRest(*this, restChoices()[0]); }
void Form1::Command8_Click() { putRest(*this, restChoices()[1]); }
void Form1::Command9_Click() { putRest(*this, restChoices()[2]); }
void Form1::Command10_Click() { putRest(*this, restChoices()[3]); }
void Form1::Command11_Click() { putRest(*this, restChoices()[4]); }
void Form1::Command12_Click() { putRest(*this, restChoices()[5]); }

}  // namespace quaverly
