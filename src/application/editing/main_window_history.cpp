// Undo and Redo: the window's side of the history, which brings the user
// back to where each change was made.
#include "application/main_window.h"
#include "model/track_grid.h"
#include "application/editing/main_window_panel.h"

namespace quaverly {

namespace {

// True for a column index from 0 up to, but not including, the grid's column count.
bool inGrid(const Grid& grid, int col) { return col >= 0 && col < grid.Cols(); }

}  // namespace

// With no grid selected, row, col and colSel keep EditPlace's defaults; only the tab and selCol
// are taken.
EditPlace MainWindow::currentPlace() const {
  EditPlace place;
  place.tab = tracks.selectedPosition();
  place.selCol = selCol;
  if (const Grid* grid = tracks.selectedGrid()) {
    place.row = grid->Row();
    place.col = grid->Col();
    place.colSel = grid->ColSel();
  }
  return place;
}

// Brings the tab, cursor, selection, marker and panel back to a recorded place. It works with no
// grid as well, clearing the panel.
void MainWindow::showPlace(const EditPlace& place) {
  tracks.select(place.tab);
  tracks.showSelected();
  Grid* grid = tracks.selectedGrid();
  if (grid) {
    grid->setRow(place.row);
    grid->setCol(place.col);
    grid->setColSel(place.colSel);
  }
  // The marker follows the selected note, as a click moves it.
  if (grid && place.selCol != selCol) {
    // Each marker cell is recoloured only if its column still lies in the grid, since undo may
    // have shortened it.
    if (inGrid(*grid, selCol)) grid->setBackColorAt(kRowMarker, selCol, Colour::white());
    if (inGrid(*grid, place.selCol)) grid->setBackColorAt(kRowMarker, place.selCol, Colour::activeTitleBar());
  }
  selCol = place.selCol;
  ParameterPanel panel = panelOf(*this);
  // fillingPanel_ is raised while the panel is filled, so editSelectedNote ignores the changes
  // this fill makes.
  fillingPanel_ = true;
  if (grid && inGrid(*grid, selCol))
    showColumn(panel, *grid, selCol);
  else
    clearPanel(panel);
  fillingPanel_ = false;
}

void MainWindow::undo() {
  ScoreTarget target = scoreTarget();
  if (const std::optional<EditPlace> place = history.undo(target)) showPlace(*place);
}

void MainWindow::redo() {
  ScoreTarget target = scoreTarget();
  if (const std::optional<EditPlace> place = history.redo(target)) showPlace(*place);
}

// Takes the whole score out, then builds a new one with the history paused so that the build's own
// edits record no steps. On failure the old score is put back, the earlier place is shown, and
// false is returned. On success one ScoreReplaced step holding the old score is recorded under
// label.
bool MainWindow::replaceScore(const std::string& label, const std::function<bool()>& build) {
  history.endTypingRun();
  const EditPlace before = currentPlace();
  ScoreTarget target = scoreTarget();
  HeldScore replaced = HeldScore::takeFrom(target);
  bool built = false;
  {
    const EditHistory::Pause oneStep(history);
    built = build();
  }
  if (!built) {
    replaced.putInto(target);
    showPlace(before);
    return false;
  }
  history.record(std::make_unique<ScoreReplaced>(label, std::move(replaced)), before, currentPlace());
  return true;
}

void MainWindow::showEditMenu() {
  // Each caption carries the label of the step it would undo or redo, and the item is disabled
  // when there is none.
  undoMenuItem.setCaption(history.canUndo() ? "&Undo " + history.undoLabel() : "&Undo");
  undoMenuItem.setEnabled(history.canUndo());
  redoMenuItem.setCaption(history.canRedo() ? "&Redo " + history.redoLabel() : "&Redo");
  redoMenuItem.setEnabled(history.canRedo());
}

}  // namespace quaverly
