/*
 * Fills the Selected Note panel from one grid column, resets the panel, and writes an edited box
 * back into the grid. showColumn picks which fields are visible by the column's kind, so a rest
 * keeps only the duration field.
 */
#include "application/editing/parameter_panel.h"

#include "application/editing/column_kind.h"
#include "model/track_grid.h"

namespace quaverly {

void showColumn(ParameterPanel& panel, const Grid& grid, int col) {
  panel.name.setCaption(grid.textAt(kRowName, col));
  // The duration text is set for every kind, even when the loop below then hides its box.
  ParameterField& duration = panel.fields[0];
  duration.box.setText(grid.textAt(duration.row, col));

  const ColumnKind kind = columnKind(grid, col);
  for (std::size_t i = 0; i < panel.fields.size(); ++i) {
    ParameterField& field = panel.fields[i];
    const bool shown = kind == ColumnKind::Note || (kind == ColumnKind::Rest && i == 0);
    field.label.setVisible(shown);
    field.box.setVisible(shown);
  }
  if (kind != ColumnKind::Note) return;
  for (std::size_t i = 1; i < panel.fields.size(); ++i)
    panel.fields[i].box.setText(grid.textAt(panel.fields[i].row, col));
}

void clearPanel(ParameterPanel& panel) {
  panel.name.setCaption("");
  for (ParameterField& field : panel.fields) {
    field.box.setText("");
    field.label.setVisible(true);
    field.box.setVisible(true);
  }
}

void writeParameter(Grid& grid, int row, const std::string& text) {
  const int col = grid.ColSel();
  // An empty grid has no cell to write.
  if (grid.Cols() == 0 || isClefColumn(grid, col)) return;
  grid.setRow(row);
  grid.setCol(col);
  grid.setText(text);
}

}  // namespace quaverly
