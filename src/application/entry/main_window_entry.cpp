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
  Grid* grid = tracks.selectedGrid();
  if (!grid) return;
  recordPut(grid, false, [&] { putColumn(*grid, entry.noteIndex, entry.noteIndex); });
}

void MainWindow::recordPut(Grid* grid, bool rest, const std::function<void()>& put) {
  const EditPlace before = currentPlace();
  const int colsBefore = grid ? grid->Cols() : 0;
  const bool appending = entry.mode == EntryMode::Append;
  put();
  // Only a column really put is a step: a key between the keys puts none.
  if (!grid || grid->Cols() <= colsBefore) return;
  using Kind = ColumnsChange::Kind;
  const Kind kind = rest ? (appending ? Kind::RestAdded : Kind::RestInserted)
                         : (appending ? Kind::NoteAdded : Kind::NoteInserted);
  history.record(
      std::make_unique<ColumnsChange>(kind, tracks.selectedNumber(), grid->Col(), ColumnBlock::copyOf(*grid, grid->Col(), 1)),
      before, currentPlace());
}

void MainWindow::showPaletteSelection() {
  quaverly::showPaletteSelection(palette(), entry.noteType);
}

void MainWindow::chooseNoteType(NoteDuration duration) {
  entry.choose(noteValue(duration));
  showPaletteSelection();
}

void MainWindow::putRest(NoteDuration duration) {
  Grid* grid = tracks.selectedGrid();
  recordPut(grid, true, [&] { quaverly::putRest(grid, entry, defaultTexts(), noteValue(duration)); });
}

}  // namespace quaverly
