#include "ui/column_edges.h"

#include <algorithm>
#include <cmath>

namespace quaverly::ui {

void ColumnEdges::invalidate(int cols, int firstChanged) {
  cols_ = std::max(cols, 0);
  staleFrom_ = std::clamp(std::min(staleFrom_, firstChanged), 0, cols_);
}

void ColumnEdges::refresh() const {
  prefixTwips_.resize(static_cast<std::size_t>(cols_) + 1);
  for (int c = staleFrom_; c < cols_; ++c)
    prefixTwips_[static_cast<std::size_t>(c) + 1] = prefixTwips_[static_cast<std::size_t>(c)] + std::max(widthOf_(c), 0);
  staleFrom_ = cols_;
}

int ColumnEdges::left(int c) const {
  if (staleFrom_ < cols_ || prefixTwips_.size() != static_cast<std::size_t>(cols_) + 1) refresh();
  c = std::clamp(c, 0, cols_);
  return static_cast<int>(std::llround(static_cast<double>(prefixTwips_[static_cast<std::size_t>(c)]) * pxPerTwip_));
}

int ColumnEdges::columnAt(int x) const {
  if (x < 0 || x >= totalWidth()) return -1;
  // The last column whose left edge is at or before x.
  int lo = 0, hi = cols_ - 1;
  while (lo < hi) {
    const int mid = lo + (hi - lo + 1) / 2;
    if (left(mid) <= x)
      lo = mid;
    else
      hi = mid - 1;
  }
  return lo;
}

}  // namespace quaverly::ui
