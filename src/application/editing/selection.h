#pragma once
// The selection click: the clicked column becomes the selected note, its
// marker cell takes the highlight and the panel shows it.
#include "application/editing/parameter_panel.h"
#include "model/controls/grid.h"

namespace quaverly {

// Selects the grid's current column. selCol is the window's one selected
// column for all tracks: its marker in this grid turns white when the column
// still exists. A dragged range (ColSel differs from Col) selects nothing.
// Afterwards the current cell is the new column's marker cell.
void selectCurrentColumn(Grid& grid, int& selCol, ParameterPanel& panel);

}  // namespace quaverly
