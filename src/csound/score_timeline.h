#pragma once
// When the columns of a track grid sound, counted as Save counts start
// times: a column starts where the lengths of the columns before it add up
// to (beats, which are seconds at the score's 60 beats per minute).
#include <vector>

#include "model/controls/grid.h"

namespace quaverly::csound {

class TrackTimeline {
 public:
  explicit TrackTimeline(const Grid& grid);

  // The start of a column; the Clef column starts at 0, and a column beyond
  // the last starts where the track ends.
  double startOf(int column) const;
  // The column (note or rest) sounding at that time: the one whose span
  // holds it. 0 before the first column's start and after the last column's
  // end, and on a track with no columns.
  int columnAt(double seconds) const;

 private:
  std::vector<double> starts_;  // starts_[k - 1] is the start of column k; the last entry is the end
};

}  // namespace quaverly::csound
