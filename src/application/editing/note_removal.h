#pragma once
// Remove Note: the columns from Col to ColSel leave the track grid.
#include <optional>

#include "model/controls/grid.h"

namespace quaverly {

struct ColumnRange {
  int first = 0;
  int count = 0;
};

// The columns Remove Note takes: from Col to ColSel (either order); none
// when either end is the Clef column 0 or lies outside the grid.
std::optional<ColumnRange> removalRange(const Grid& grid);

// Removes the columns of removalRange. The columns to the right close the
// gap in one pass; the marker cells of row 2 stay at their positions.
// Afterwards the last column is current. Returns the number of columns removed.
int removeSelectedColumns(Grid& grid);

}  // namespace quaverly
