#include "application/editing/note_removal.h"

#include <algorithm>
#include <cstdlib>

#include "model/track_grid.h"

namespace quaverly {

int removeSelectedColumns(Grid& grid) {
  const int a = grid.Col(), b = grid.ColSel();
  if (a <= 0 || b <= 0 || std::max(a, b) >= grid.Cols()) return 0;
  const int first = std::min(a, b);
  const int count = std::abs(a - b) + 1;
  const int behind = grid.Cols() - first - count;
  grid.moveColumns(first + count, first, behind, kRowMarker);
  grid.setCols(grid.Cols() - count);
  grid.setCol(grid.Cols() - 1);
  return count;
}

}  // namespace quaverly
