#pragma once
// The track grid: rows of cells holding text, a picture and a back colour,
// with a current cell, a selected column range, column widths and row
// heights in twips. Every cell access of the contract goes through the
// current cell (Row, Col); the direct accessors (textAt, ...) read without
// moving it, for code that walks many cells.
//
// The columns are kept in chunks (ColumnChunks): putting a column in or
// taking one out anywhere costs about the same in a track of a thousand
// columns as in one of a million, and so does finding the left edge of a
// column for drawing.
#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "model/controls/cell_text.h"
#include "model/controls/colour.h"
#include "model/controls/column_chunks.h"
#include "model/controls/control.h"
#include "model/controls/picture.h"

namespace quaverly {

// The design values a grid is made with.
struct GridDesign {
  int rows = 9;
  int cols = 0;
  int fixedRows = 1;
  int fixedCols = 0;
};

class Grid : public Control {
 public:
  static constexpr int kDefaultColWidth = 960;
  static constexpr int kDefaultRowHeight = 240;

  using Design = GridDesign;

  explicit Grid(std::string name, Design design = {});

  const Design& design() const { return design_; }
  int Rows() const { return columns_.rows(); }
  int FixedRows() const { return design_.fixedRows; }

  // Raising Cols adds empty columns at the right; lowering it drops the rightmost.
  int Cols() const { return cols_; }
  void setCols(int cols);
  // Tells the grid how many columns are coming. Columns never move as the
  // grid grows, so this only readies the index of the chunks.
  void reserveCols(int cols);

  // The current cell. Setting Col also makes ColSel equal to it.
  int Row() const { return row_; }
  int Col() const { return col_; }
  void setRow(int row);
  void setCol(int col);
  int ColSel() const { return colSel_; }
  void setColSel(int colSel);

  // The cell at (Row, Col).
  CellText Text() const { return textAt(row_, col_); }
  void setText(std::string_view text) { setTextAt(row_, col_, text); }
  Picture CellPicture() const { return pictureAt(row_, col_); }
  void setCellPicture(Picture p) { setPictureAt(row_, col_, p); }
  Colour CellBackColor() const { return backColorAt(row_, col_); }
  void setCellBackColor(Colour c) { setBackColorAt(row_, col_, c); }

  int ColWidth(int col) const;
  void setColWidth(int col, int width);
  int RowHeight(int row) const;
  void setRowHeight(int row, int height);

  // The left edge of a column in twips: the sum of the widths of the columns
  // before it, a negative width counting as none (col == Cols() gives the
  // right edge of the last column).
  std::int64_t colLeft(int col) const { return columns_.leftEdge(std::clamp(col, 0, cols_)); }
  // The column whose span holds x twips from the left edge of column 0; -1
  // when x lies outside every column.
  int colAtTwips(std::int64_t x) const { return columns_.columnAt(x); }

  // Direct access without moving the current cell. Out-of-range reads give
  // an empty text, no picture and the default colour; out-of-range writes do
  // nothing. A text read stays good until its cell changes or its column moves.
  // Inline: saving and drawing read every cell of a track.
  CellText textAt(int row, int col) const { return validCell(row, col) ? columns_.text(row, col) : CellText(); }
  void setTextAt(int row, int col, std::string_view text);
  Picture pictureAt(int row, int col) const;
  void setPictureAt(int row, int col, Picture p);
  Colour backColorAt(int row, int col) const;
  void setBackColorAt(int row, int col, Colour c);
  bool validCell(int row, int col) const { return row >= 0 && row < Rows() && col >= 0 && col < cols_; }

  // Moves `count` columns starting at `from` so that they start at `to`, for
  // every row except `keepRow` (whose cells stay at their positions; -1 keeps
  // none). Widths move with the columns. The columns moved out of and not
  // moved into are left empty, at the default width. Both ranges must lie in
  // 0..Cols-1. The work grows with the shorter of `count` and the distance,
  // so a column put in or taken out near the start of a long track is quick.
  void moveColumns(int from, int to, int count, int keepRow);

  // The stacking order among the grids of one array: higher is in front.
  std::uint64_t zOrder() const { return zOrder_; }
  void setZOrder(std::uint64_t z);

  // Batched updates: between beginUpdate and the matching endUpdate no
  // change events are raised; endUpdate raises one reset when anything changed.
  void beginUpdate() { ++updateDepth_; }
  void endUpdate();

  // User input from a view: a click on a cell, a drag across columns, a key.
  void userClick(int row, int col);
  void userDrag(int startRow, int startCol, int endCol);
  void userKeyDown(int keyCode, int shift) { KeyDown(keyCode, shift); }

  // Contract events.
  Signal<> Click;
  Signal<int, int> KeyDown;  // key code, shift state

  // View events (rows and columns are inclusive ranges).
  Signal<int, int> colsChanged;              // old Cols, new Cols
  Signal<int, int, int, int> cellsChanged;   // first row, first col, last row, last col
  Signal<int, int> colWidthsChanged;         // first col, last col
  Signal<int> rowHeightChanged;              // row
  Signal<> currentChanged;                   // Row, Col or ColSel
  Signal<> reset;                            // everything may have changed

 private:
  bool quiet() const { return updateDepth_ > 0; }
  void noteCells(int r0, int c0, int r1, int c1);
  void noteWidths(int c0, int c1);

  Design design_;
  ColumnChunks columns_;
  std::vector<int> rowHeights_;
  int cols_ = 0;
  int row_ = 0, col_ = 0, colSel_ = 0;
  std::uint64_t zOrder_ = 0;
  int updateDepth_ = 0;
  bool dirty_ = false;
};

}  // namespace quaverly
