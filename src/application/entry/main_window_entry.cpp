// Note entry: the keyboard picture, the note-type palette and the rest buttons.
#include "application/entry/palette.h"
#include "application/entry/rests.h"
#include "application/main_window.h"
#include "model/key_map.h"

namespace quaverly {

void MainWindow::pointAtKeyboard(float x, float y) { mouseX = x, mouseY = y; }

// The click carries no position: the key lies under the last pointer position.
void MainWindow::putKeyUnderPointer() {
  entry.noteIndex = keyAt(mouseX, mouseY);
  if (Grid* grid = tracks.selectedGrid()) putColumn(*grid, entry.noteIndex, entry.noteIndex);
}

void MainWindow::showPaletteSelection() {
  quaverly::showPaletteSelection(palette(), entry.noteType);
}

void MainWindow::chooseNoteType(NoteDuration duration) {
  entry.choose(noteValue(duration));
  showPaletteSelection();
}

void MainWindow::putRest(NoteDuration duration) {
  quaverly::putRest(tracks.selectedGrid(), entry, defaultTexts(), noteValue(duration));
}

}  // namespace quaverly
