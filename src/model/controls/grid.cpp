/*
 * Carries out the grid's changes: each setter checks its range, ignores a change that alters
 * nothing, updates the column chunks, row heights or current cell, then raises the matching view
 * event. Inside a beginUpdate/endUpdate batch it only sets dirty_, and the outermost endUpdate
 * raises one reset instead. The user methods move the current cell and raise Click.
 */
#include "model/controls/grid.h"

#include <algorithm>

namespace quaverly {

// columns_ is built from the row count, and rowHeights_ gets one default height per row, with a
// negative count giving none. setCols then grows the grid from zero columns to design.cols.
Grid::Grid(std::string name, Design design)
    : Control(std::move(name)), design_(design), columns_(design.rows),
      rowHeights_(static_cast<std::size_t>(std::max(design.rows, 0)), kDefaultRowHeight) {
  setCols(design.cols);
  setVisible(false);
}

void Grid::setCols(int cols) {
  // A negative count is taken as zero, and an unchanged count raises nothing.
  cols = std::max(cols, 0);
  if (cols == cols_) return;
  const int old = cols_;
  // Growing inserts empty default-width columns after the old last one. Shrinking erases from
  // index cols onward: going from 5 to 3 erases columns 3 and 4.
  if (cols > old)
    columns_.insertEmpty(old, cols - old, kDefaultColWidth);
  else
    columns_.erase(cols, old - cols);
  cols_ = cols;
  // The current cell stays inside the grid.
  if (cols_ > 0) {
    col_ = std::min(col_, cols_ - 1);
    colSel_ = std::min(colSel_, cols_ - 1);
  } else {
    col_ = colSel_ = 0;
  }
  // In a batch, both the column change and the moved current cell are left to the final reset.
  if (quiet()) {
    dirty_ = true;
    return;
  }
  colsChanged(old, cols_);
  currentChanged();
}

void Grid::reserveCols(int cols) { columns_.reserve(cols); }

void Grid::setRow(int row) {
  if (row < 0 || row >= Rows() || row == row_) return;
  row_ = row;
  if (!quiet()) currentChanged();
}

void Grid::setCol(int col) {
  // The bound max(cols_, 1) lets column 0 be set even on a grid with no columns.
  if (col < 0 || col >= std::max(cols_, 1)) return;
  if (col == col_ && colSel_ == col) return;
  col_ = colSel_ = col;
  if (!quiet()) currentChanged();
}

void Grid::setColSel(int colSel) {
  if (colSel < 0 || colSel >= std::max(cols_, 1) || colSel == colSel_) return;
  colSel_ = colSel;
  if (!quiet()) currentChanged();
}

int Grid::ColWidth(int col) const {
  return col >= 0 && col < cols_ ? columns_.width(col) : kDefaultColWidth;
}

void Grid::setColWidth(int col, int width) {
  // Only a width that columns_ reports as changed is announced.
  if (col < 0 || col >= cols_ || !columns_.setWidth(col, width)) return;
  noteWidths(col, col);
}

int Grid::RowHeight(int row) const {
  return row >= 0 && row < Rows() ? rowHeights_[static_cast<std::size_t>(row)] : kDefaultRowHeight;
}

void Grid::setRowHeight(int row, int height) {
  if (row < 0 || row >= Rows()) return;
  int& h = rowHeights_[static_cast<std::size_t>(row)];
  if (h == height) return;
  h = height;
  if (quiet())
    dirty_ = true;
  else
    rowHeightChanged(row);
}

void Grid::setTextAt(int row, int col, std::string_view text) {
  if (!validCell(row, col) || !columns_.setText(row, col, text)) return;
  noteCells(row, col, row, col);
}

Picture Grid::pictureAt(int row, int col) const { return validCell(row, col) ? columns_.picture(row, col) : Picture{}; }

void Grid::setPictureAt(int row, int col, Picture p) {
  if (!validCell(row, col) || !columns_.setPicture(row, col, p)) return;
  noteCells(row, col, row, col);
}

Colour Grid::backColorAt(int row, int col) const { return validCell(row, col) ? columns_.back(row, col) : Colour{}; }

void Grid::setBackColorAt(int row, int col, Colour c) {
  if (!validCell(row, col) || !columns_.setBack(row, col, c)) return;
  noteCells(row, col, row, col);
}

void Grid::moveColumns(int from, int to, int count, int keepRow) {
  // Both the source and the destination range must lie inside the columns.
  if (count <= 0 || from == to || from < 0 || to < 0 || from + count > cols_ || to + count > cols_) return;
  columns_.move(from, to, count, keepRow, kDefaultColWidth);
  // The announced span covers both ranges in every row: from 2 to 5 with count 3 gives columns 2
  // through 7.
  const int first = std::min(from, to), last = std::max(from, to) + count - 1;
  noteCells(0, first, Rows() - 1, last);
  noteWidths(first, last);
}

void Grid::setZOrder(std::uint64_t z) {
  if (z == zOrder_) return;
  zOrder_ = z;
  changed();
}

void Grid::endUpdate() {
  // An endUpdate without a matching beginUpdate is ignored. Nested batches raise reset once, when
  // the outermost ends, and only if something changed. dirty_ is cleared before reset is raised.
  if (updateDepth_ == 0) return;
  if (--updateDepth_ == 0 && dirty_) {
    dirty_ = false;
    reset();
  }
}

// Unlike setRow and setCol, a click raises currentChanged and Click even when the cell is already
// current and even inside a batch.
void Grid::userClick(int row, int col) {
  if (!validCell(row, col)) return;
  row_ = row;
  col_ = colSel_ = col;
  currentChanged();
  Click();
}

// Both ends must be cells of the start row. endCol may lie left of startCol, so ColSel can end up
// left of Col.
void Grid::userDrag(int startRow, int startCol, int endCol) {
  if (!validCell(startRow, startCol) || !validCell(startRow, endCol)) return;
  row_ = startRow;
  col_ = startCol;
  colSel_ = endCol;
  currentChanged();
  Click();
}

// This is where a cell change becomes either an event or a pending reset, depending on whether a
// batch is open.
void Grid::noteCells(int r0, int c0, int r1, int c1) {
  if (quiet())
    dirty_ = true;
  else
    cellsChanged(r0, c0, r1, c1);
}

void Grid::noteWidths(int c0, int c1) {
  if (quiet())
    dirty_ = true;
  else
    colWidthsChanged(c0, c1);
}

}  // namespace quaverly
