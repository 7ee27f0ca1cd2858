/*
 * Copies columns of a grid into a block and later puts them back or takes them out again, with the
 * marker row held fixed while the other rows move. copyOf must run while the columns stand in the
 * grid. insertInto and removeFrom shift the columns behind the block, and insertInto refills the
 * gap cell by cell in the order copyOf stored them.
 */
#include "model/history/column_block.h"

#include "model/track_grid.h"

namespace quaverly {

ColumnBlock::Cell ColumnBlock::cellOf(const Grid& grid, int row, int col) {
  return {std::string(grid.textAt(row, col)), grid.pictureAt(row, col), grid.backColorAt(row, col)};
}

void ColumnBlock::write(Grid& grid, int row, int col, const Cell& cell) {
  // The cell is empty (a column just made room for): only what it holds is written.
  if (!cell.text.empty()) grid.setTextAt(row, col, cell.text);
  if (!cell.picture.empty()) grid.setPictureAt(row, col, cell.picture);
  if (cell.back != Colour{}) grid.setBackColorAt(row, col, cell.back);
}

ColumnBlock ColumnBlock::copyOf(const Grid& grid, int first, int count) {
  ColumnBlock block;
  block.rows_ = grid.Rows();
  const auto columns = static_cast<std::size_t>(count);
  // Each column stores every row but the marker row: with 5 rows and 2 columns, cells_ holds 8
  // cells, which insertInto reads back in the same order.
  block.cells_.reserve(columns * static_cast<std::size_t>(block.rows_ > 0 ? block.rows_ - 1 : 0));
  block.widths_.reserve(columns);
  for (int c = first; c < first + count; ++c) {
    for (int r = 0; r < block.rows_; ++r)
      if (r != kRowMarker) block.cells_.push_back(cellOf(grid, r, c));
    block.widths_.push_back(grid.ColWidth(c));
  }
  block.endMarkers_.reserve(columns);
  for (int c = grid.Cols() - count; c < grid.Cols(); ++c) block.endMarkers_.push_back(cellOf(grid, kRowMarker, c));
  return block;
}

void ColumnBlock::insertInto(Grid& grid, int first) const {
  // One change for whoever watches the grid, not one per cell.
  grid.beginUpdate();
  const int oldCols = grid.Cols();
  grid.setCols(oldCols + count());
  // Shifts the oldCols - first columns from first on to first + count: with 10 columns, first 3
  // and count 2, columns 3..9 land on 5..11, and the marker row is passed so that it stays put.
  grid.moveColumns(first, first + count(), oldCols - first, kRowMarker);
  std::size_t i = 0;
  for (int k = 0; k < count(); ++k) {
    const int c = first + k;
    for (int r = 0; r < rows_; ++r)
      if (r != kRowMarker) write(grid, r, c, cells_[i++]);
    grid.setColWidth(c, widths_[static_cast<std::size_t>(k)]);
  }
  for (int k = 0; k < count(); ++k) write(grid, kRowMarker, oldCols + k, endMarkers_[static_cast<std::size_t>(k)]);
  grid.endUpdate();
}

void ColumnBlock::removeFrom(Grid& grid, int first) const {
  // With 10 columns, first 3 and count 2, behind is 5: columns 5..9 move to 3..7 before the last
  // two columns are dropped.
  const int behind = grid.Cols() - first - count();
  grid.moveColumns(first + count(), first, behind, kRowMarker);
  grid.setCols(grid.Cols() - count());
}

}  // namespace quaverly
