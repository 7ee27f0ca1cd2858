// Selection and the parameter panel, Remove Note, and the amplitude default:
// the operations find the selected track's grid when they run and hand it to
// the editing functions.
#include "application/editing/amplitude.h"
#include "application/editing/note_removal.h"
#include "application/editing/main_window_panel.h"
#include "application/editing/selection.h"
#include "application/main_window.h"
#include "model/number_text.h"
#include "model/track_grid.h"

namespace quaverly {

namespace {

// The key code pressGridKey compares against; any other key is ignored there.
constexpr int kDeleteKey = 46;

}  // namespace

// Does nothing with no track selected. Otherwise the history's typing run ends before the clicked
// column is selected and shown in the panel.
void MainWindow::selectClickedColumn() {
  Grid* grid = tracks.selectedGrid();
  if (!grid) return;
  history.endTypingRun();
  ParameterPanel panel = panelOf(*this);
  selectCurrentColumn(*grid, selCol, panel);
}

void MainWindow::clearSelectedNote() {
  ParameterPanel panel = panelOf(*this);
  clearPanel(panel);
}

void MainWindow::editSelectedNote(int row, const std::string& text) {
  Grid* grid = tracks.selectedGrid();
  // Returns while fillingPanel_ is set, so the panel being refilled by showPlace writes no cell
  // and records no step.
  if (!grid || fillingPanel_) return;
  const EditPlace before = currentPlace();
  const int col = grid->ColSel();
  // The old text is copied before writing, and a step is recorded only when the cell really
  // changed; writing the same text back leaves the history alone.
  std::string old(grid->textAt(row, col));
  writeParameter(*grid, row, text);
  if (grid->textAt(row, col) != old)
    history.recordTyping(tracks.selectedNumber(), row, col, std::move(old), text, before, currentPlace());
}

void MainWindow::removeSelection() {
  Grid* grid = tracks.selectedGrid();
  if (!grid) return;
  const std::optional<ColumnRange> range = removalRange(*grid);
  // With no range to remove, nothing is copied, removed or recorded.
  if (!range) return;
  const EditPlace before = currentPlace();
  // The columns are copied before removal so that the recorded ColumnsChange holds what undo must
  // put back at range->first.
  ColumnBlock removed = ColumnBlock::copyOf(*grid, range->first, range->count);
  removeSelectedColumns(*grid);
  history.record(std::make_unique<ColumnsChange>(ColumnsChange::Kind::Removed, tracks.selectedNumber(), range->first,
                                                 std::move(removed)),
                 before, currentPlace());
}

void MainWindow::pressGridKey(int keyCode) {
  if (keyCode == kDeleteKey) removeSelection();
}

// The box is rewritten with the clamped text before the slider moves.
void MainWindow::commitAmplitude() {
  const AmplitudeCommit commit = quaverly::commitAmplitude(defaultAmplitudeBox.Text());
  defaultAmplitudeBox.setText(commit.text);
  amplitudeSlider.setValue(commit.sliderValue);
}

// The slider's value is written back into the box as a number text.
void MainWindow::showSliderAmplitude() { defaultAmplitudeBox.setText(numberText(amplitudeSlider.Value())); }

}  // namespace quaverly
