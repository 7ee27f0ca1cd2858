#pragma once
// Columns of a track grid kept outside it, so that they can be taken out and
// put back exactly: every cell of every row but the marker row, and the
// widths. The marker row keeps its cells at their positions when columns
// move (it shows the selection, not the notes), so a block also keeps the
// marker cells at the grid's right end, the ones that leave the grid with a
// removal and come back with an insertion.
#include <string>
#include <vector>

#include "model/controls/grid.h"

namespace quaverly {

class ColumnBlock {
 public:
  // A copy of `count` columns from `first` (which must lie in the grid).
  static ColumnBlock copyOf(const Grid& grid, int first, int count);

  int count() const { return static_cast<int>(widths_.size()); }

  // Puts the columns in before column `first`: the columns from there on
  // move right, and the block's right-end marker cells end the grid.
  void insertInto(Grid& grid, int first) const;
  // Takes the block's columns out of the grid from `first` on: the columns
  // behind them close the gap, and the marker row loses its last cells.
  void removeFrom(Grid& grid, int first) const;

 private:
  struct Cell {
    std::string text;
    Picture picture;
    Colour back;
  };
  static Cell cellOf(const Grid& grid, int row, int col);
  // Writes a cell into an empty one.
  static void write(Grid& grid, int row, int col, const Cell& cell);

  int rows_ = 0;
  std::vector<Cell> cells_;        // column by column, each without its marker cell
  std::vector<int> widths_;
  std::vector<Cell> endMarkers_;   // the marker cells of the grid's last count() columns
};

}  // namespace quaverly
