#include "application/editing/selection.h"

#include "model/controls/colour.h"
#include "model/track_grid.h"

namespace quaverly {

void selectCurrentColumn(Grid& grid, int& selCol, ParameterPanel& panel) {
  if (grid.ColSel() != grid.Col() || grid.Cols() == 0) return;
  const int col = grid.Col();
  // A removal can leave selCol beyond the last column; there is nothing to reset then.
  if (selCol >= 0 && selCol < grid.Cols()) grid.setBackColorAt(kRowMarker, selCol, Colour::white());
  selCol = col;
  showColumn(panel, grid, col);
  grid.setBackColorAt(kRowMarker, col, Colour::activeTitleBar());
  grid.setRow(kRowMarker);
  grid.setCol(col);
}

}  // namespace quaverly
