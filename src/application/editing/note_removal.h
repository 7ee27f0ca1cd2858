#pragma once
// Remove Note: the columns from Col to ColSel leave the track grid.
#include "model/controls/grid.h"

namespace quaverly {

// Removes the columns between Col and ColSel (either order), unless either
// end is the Clef column 0. The columns to the right close the gap in one
// pass; the marker cells of row 2 stay at their positions. Afterwards the
// last column is current. Returns the number of columns removed.
int removeSelectedColumns(Grid& grid);

}  // namespace quaverly
