/*
 * Removes the columns between Col and ColSel: removalRange checks and orders the two ends, and
 * removeSelectedColumns moves the columns behind the range left over it and then shrinks the grid.
 */
#include "application/editing/note_removal.h"

#include <algorithm>
#include <cstdlib>

#include "model/track_grid.h"

namespace quaverly {

std::optional<ColumnRange> removalRange(const Grid& grid) {
  const int a = grid.Col(), b = grid.ColSel();
  if (a <= 0 || b <= 0 || std::max(a, b) >= grid.Cols()) return std::nullopt;
  // Col 5 and ColSel 3 give first 3 and count 3.
  return ColumnRange{std::min(a, b), std::abs(a - b) + 1};
}

int removeSelectedColumns(Grid& grid) {
  const std::optional<ColumnRange> range = removalRange(grid);
  if (!range) return 0;
  const int behind = grid.Cols() - range->first - range->count;
  grid.moveColumns(range->first + range->count, range->first, behind, kRowMarker);
  grid.setCols(grid.Cols() - range->count);
  grid.setCol(grid.Cols() - 1);
  return range->count;
}

}  // namespace quaverly
