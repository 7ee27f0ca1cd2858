#pragma once
// The left edges of a grid's columns in pixels. The grid keeps the prefix
// sums of its column widths in twips (Fenwick trees over its chunks of
// columns), so a column put in or taken out anywhere updates them in a
// logarithmic number of steps and nothing here is recomputed. Reading the
// edges of neighbouring columns, as painting does, walks from the edge read
// last instead of summing again. Reading is const: that edge is a cache of
// the widths, not state of its own.
#include <cstdint>

#include "model/controls/grid.h"

namespace quaverly::ui {

class ColumnEdges {
 public:
  ColumnEdges(const Grid* grid, double pxPerTwip) : grid_(grid), pxPerTwip_(pxPerTwip) {}

  // The widths or the columns may have changed.
  void invalidate() { lastCol_ = -1; }
  int count() const { return grid_ ? grid_->Cols() : 0; }

  // The left edge of column c in pixels; c == count() gives the right edge of the last column.
  int left(int c) const;
  int right(int c) const { return left(c + 1); }
  int totalWidth() const { return left(count()); }
  // The last column whose left edge is at or before x (0 <= x < totalWidth); -1 outside.
  int columnAt(int x) const;

 private:
  std::int64_t leftTwips(int c) const;
  int px(std::int64_t twips) const;

  const Grid* grid_;
  double pxPerTwip_;
  // The edge read last, in twips.
  mutable int lastCol_ = -1;
  mutable std::int64_t lastTwips_ = 0;
};

}  // namespace quaverly::ui
