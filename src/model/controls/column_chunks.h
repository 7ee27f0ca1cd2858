#pragma once
// The columns of a grid, kept in chunks of up to kChunkColumns columns, so
// that putting in or taking out a column moves the columns of one chunk, not
// every column behind it. Within a chunk each row keeps its texts, pictures
// and colours in arrays of their own, made only once a cell of that row in
// that chunk holds something, so rows that hold no pictures or colours cost
// nothing. Prefix sums over the chunks (Fenwick trees of their column counts
// and widths) find a column, and the left edge of a column in twips, in a
// logarithmic number of steps.
//
// Reading is meant for one thread at a time together with the changes; the
// chunk last found is remembered, so reading the cells in column order finds
// each chunk once.
#include <algorithm>
#include <atomic>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "model/controls/cell_text.h"
#include "model/controls/colour.h"
#include "model/controls/fenwick_tree.h"
#include "model/controls/picture.h"

namespace quaverly {

class ColumnChunks {
 public:
  static constexpr int kChunkColumns = 512;

  explicit ColumnChunks(int rows);
  ~ColumnChunks();
  ColumnChunks(const ColumnChunks&) = delete;
  ColumnChunks& operator=(const ColumnChunks&) = delete;

  int rows() const { return rows_; }
  int count() const { return count_; }

  // Cells; row and col must be in range.
  CellText text(int row, int col) const;
  Picture picture(int row, int col) const;
  Colour back(int row, int col) const;
  int width(int col) const;
  // Each says whether the cell changed.
  bool setText(int row, int col, std::string_view text);
  bool setPicture(int row, int col, Picture picture);
  bool setBack(int row, int col, Colour back);
  bool setWidth(int col, int width);

  // Empty columns of this width put in before column `at` (count() appends).
  void insertEmpty(int at, int n, int width);
  // Readies the index of the chunks for this many columns.
  void reserve(int cols);
  // Columns taken out from `at` on.
  void erase(int at, int n);
  // Moves `n` columns from `from` so that they start at `to`: the columns
  // they land on are lost, the places they leave and nothing lands on become
  // empty columns of width `vacatedWidth`, the rest stay. Row keepRow (-1 for
  // none) stays as it was at every position. The work grows with the shorter
  // of `n` and the distance moved, not with the columns behind.
  void move(int from, int to, int n, int keepRow, int vacatedWidth);

  // The sum of the widths of the columns before `col` (0 <= col <= count()),
  // a negative width counting as none.
  std::int64_t leftEdge(int col) const;
  // The column whose span holds `x` (0 <= x < leftEdge(count())); -1 outside.
  int columnAt(std::int64_t x) const;

 private:
  struct Chunk;
  struct Place {
    std::size_t chunk;
    int offset;
  };
  // A whole column taken out of the grid; its texts belong to it until put back.
  struct Column {
    int width = 0;
    std::vector<PackedText> texts;
    std::vector<Picture> pictures;
    std::vector<Colour> backs;
  };
  // A cell of a row kept in place while columns move.
  struct KeptCell {
    int col;
    PackedText text;
    Picture picture;
    Colour back;
  };

  Place locate(int col) const;
  // Where a column would be put in before `at`: the end of the last chunk for count().
  Place insertionPlace(int at) const;
  void rebuildSums();
  void forgetCursor() const { cursor_.store(kNoCursor, std::memory_order_relaxed); }
  std::unique_ptr<Chunk> newChunk(int capacity) const;
  // Splits a chunk at `offset`, the columns from there on making a new chunk behind it.
  void split(std::size_t chunk, int offset);
  // Joins a small chunk with a neighbour when both fit in one.
  void joinSmall(std::size_t chunk);
  std::vector<Column> take(int at, int n);
  void put(int at, std::vector<Column>& columns);
  std::vector<KeptCell> takeRow(int row, int first, int last);
  void putRow(int row, std::vector<KeptCell>& cells);

  static constexpr std::uint64_t kNoCursor = ~std::uint64_t{0};

  int rows_;
  int count_ = 0;
  std::vector<std::unique_ptr<Chunk>> chunks_;
  FenwickTree counts_;  // columns per chunk
  FenwickTree widths_;  // widths per chunk
  // The chunk found last and the column it starts at (chunk << 32 | start).
  mutable std::atomic<std::uint64_t> cursor_{kNoCursor};
};

}  // namespace quaverly
