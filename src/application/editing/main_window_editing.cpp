// Selection and the parameter panel, Remove Note, and the amplitude default:
// the operations find the selected track's grid when they run and hand it to
// the editing functions.
#include "application/editing/amplitude.h"
#include "application/editing/note_removal.h"
#include "application/editing/parameter_panel.h"
#include "application/editing/selection.h"
#include "application/main_window.h"
#include "model/number_text.h"
#include "model/track_grid.h"

namespace quaverly {

namespace {

constexpr int kDeleteKey = 46;

ParameterPanel panelOf(MainWindow& form) {
  return {form.selectedNoteName,
          {{{form.durationLabel, form.durationBox, kRowLength},
            {form.amplitudeLabel, form.amplitudeBox, kRowAmplitude},
            {form.frequencyLabel, form.frequencyBox, kRowFrequency},
            {form.attackLabel, form.attackBox, kRowAttack},
            {form.releaseLabel, form.releaseBox, kRowRelease},
            {form.miscLabel, form.miscBox, kRowOther}}}};
}

}  // namespace

void MainWindow::selectClickedColumn() {
  Grid* grid = tracks.selectedGrid();
  if (!grid) return;
  ParameterPanel panel = panelOf(*this);
  selectCurrentColumn(*grid, selCol, panel);
}

void MainWindow::clearSelectedNote() {
  ParameterPanel panel = panelOf(*this);
  clearPanel(panel);
}

void MainWindow::editSelectedNote(int row, const std::string& text) {
  if (Grid* grid = tracks.selectedGrid()) writeParameter(*grid, row, text);
}

void MainWindow::removeSelection() {
  if (Grid* grid = tracks.selectedGrid()) removeSelectedColumns(*grid);
}

void MainWindow::pressGridKey(int keyCode) {
  if (keyCode == kDeleteKey) removeSelection();
}

void MainWindow::commitAmplitude() {
  const AmplitudeCommit commit = quaverly::commitAmplitude(defaultAmplitudeBox.Text());
  defaultAmplitudeBox.setText(commit.text);
  amplitudeSlider.setValue(commit.sliderValue);
}

void MainWindow::showSliderAmplitude() { defaultAmplitudeBox.setText(numberText(amplitudeSlider.Value())); }

}  // namespace quaverly
