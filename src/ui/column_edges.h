#pragma once
// The left edges of a grid's columns in pixels, from prefix sums of their
// widths in twips. Changes mark the sums stale from the first changed column
// on; they are brought up to date when next read, so appending a column
// costs one step and a reset of the whole grid one pass. Reading is const:
// the sums are a cache of the widths, not state of their own.
#include <cstdint>
#include <functional>
#include <vector>

namespace quaverly::ui {

class ColumnEdges {
 public:
  using WidthOf = std::function<int(int col)>;

  ColumnEdges(WidthOf widthOf, double pxPerTwip) : widthOf_(std::move(widthOf)), pxPerTwip_(pxPerTwip) {}

  // The grid now has `cols` columns, and the widths from `firstChanged` on may differ.
  void invalidate(int cols, int firstChanged);
  int count() const { return cols_; }

  // The left edge of column c in pixels; c == count() gives the right edge of the last column.
  int left(int c) const;
  int right(int c) const { return left(c + 1); }
  int totalWidth() const { return left(cols_); }
  // The column whose pixels hold x (0 <= x < totalWidth), found by binary search; -1 outside.
  int columnAt(int x) const;

 private:
  void refresh() const;

  WidthOf widthOf_;
  double pxPerTwip_;
  int cols_ = 0;
  mutable int staleFrom_ = 0;
  mutable std::vector<std::int64_t> prefixTwips_{0};  // prefixTwips_[c] = sum of the widths of columns 0..c-1
};

}  // namespace quaverly::ui
