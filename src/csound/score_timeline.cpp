#include "csound/score_timeline.h"

#include <algorithm>

#include "model/track_grid.h"
#include "scoreformat/score_fields.h"

namespace quaverly::csound {

TrackTimeline::TrackTimeline(const Grid& grid) {
  starts_.reserve(static_cast<std::size_t>(std::max(grid.Cols(), 1)));
  double running = 0;
  starts_.push_back(running);
  for (int k = 1; k < grid.Cols(); ++k) {
    // A length that is not a number adds nothing, as Save refuses such a score anyway.
    running += fieldNumber(trimBlanks(grid.textAt(kRowLength, k))).value_or(0.0);
    starts_.push_back(running);
  }
}

double TrackTimeline::startOf(int column) const {
  if (column <= 0) return 0;
  return starts_[std::min(static_cast<std::size_t>(column - 1), starts_.size() - 1)];
}

int TrackTimeline::columnAt(double seconds) const {
  // The first start after the time; the column before it holds the time.
  const auto after = std::upper_bound(starts_.begin(), starts_.end(), seconds);
  if (after == starts_.begin() || after == starts_.end()) return 0;
  return static_cast<int>(after - starts_.begin());
}

}  // namespace quaverly::csound
