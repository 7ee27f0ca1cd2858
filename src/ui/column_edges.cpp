#include "ui/column_edges.h"

#include <algorithm>
#include <cmath>

namespace quaverly::ui {

namespace {

// Further than this from the edge read last, the grid's sums answer sooner.
constexpr int kLongestWalk = 64;

std::int64_t counted(int width) { return std::max(width, 0); }

}  // namespace

int ColumnEdges::px(std::int64_t twips) const {
  return static_cast<int>(std::llround(static_cast<double>(twips) * pxPerTwip_));
}

std::int64_t ColumnEdges::leftTwips(int c) const {
  if (!grid_) return 0;
  c = std::clamp(c, 0, grid_->Cols());
  if (lastCol_ >= 0 && std::abs(c - lastCol_) <= kLongestWalk) {
    for (; lastCol_ < c; ++lastCol_) lastTwips_ += counted(grid_->ColWidth(lastCol_));
    for (; lastCol_ > c; --lastCol_) lastTwips_ -= counted(grid_->ColWidth(lastCol_ - 1));
    return lastTwips_;
  }
  lastCol_ = c;
  lastTwips_ = grid_->colLeft(c);
  return lastTwips_;
}

int ColumnEdges::left(int c) const { return px(leftTwips(c)); }

int ColumnEdges::columnAt(int x) const {
  const int cols = count();
  if (x < 0 || cols == 0 || x >= totalWidth()) return -1;
  // The last twip whose pixel is at or before x; rounding may put it one off.
  auto pixelOf = [this](std::int64_t t) { return px(t); };
  std::int64_t t = static_cast<std::int64_t>(std::ceil((x + 0.5) / pxPerTwip_)) - 1;
  while (t >= 0 && pixelOf(t) > x) --t;
  while (pixelOf(t + 1) <= x) ++t;
  const int c = grid_->colAtTwips(t);
  return c < 0 ? cols - 1 : c;
}

}  // namespace quaverly::ui
