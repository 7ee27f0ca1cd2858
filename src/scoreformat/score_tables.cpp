#include "scoreformat/score_tables.h"

#include <algorithm>
#include <cmath>

namespace quaverly {

double timeQuantum(double magnitude) {
  magnitude = std::fabs(magnitude);
  if (!(magnitude > 0) || !std::isfinite(magnitude)) return 0;
  return std::pow(10.0, std::floor(std::log10(magnitude)) - 14);
}

GapRests::GapRests(double gap, double quantum) {
  if (!(gap >= kNoGap)) return;  // no gap, an overlap, or not a number
  const double whole = noteValue(NoteDuration::Whole).beats;
  wholeRests_ = std::floor((gap + kNoGap) / whole);
  double remaining = gap - wholeRests_ * whole;
  // Half to sixteenth at most once each; the thirty-second takes what is left.
  for (std::size_t i = 1; i + 1 < kNoteValues.size(); ++i) {
    const NoteValue& rest = kNoteValues[i];
    if (remaining >= rest.beats - kNoGap) {
      tail_[tailCount_++] = {&rest, rest.beats};
      remaining -= rest.beats;
    }
  }
  if (quantum > 0) {
    const double rounded = std::round(remaining / quantum) * quantum;
    if (rounded >= kNoGap) remaining = rounded;
  }
  if (remaining >= kNoGap) tail_[tailCount_++] = RestColumn{&noteValue(NoteDuration::ThirtySecond), remaining};
}

int pitchForFrequency(double frequency, const NoteFreqs& noteFreqs) {
  const auto first = noteFreqs.begin() + kFirstPitch;
  const auto last = noteFreqs.begin() + kLastPitch + 1;
  // The table rises strictly, so the first frequency not below is found by halving.
  const auto it = std::lower_bound(first, last, frequency);
  return it == last ? kLastPitch : static_cast<int>(it - noteFreqs.begin());
}

}  // namespace quaverly
