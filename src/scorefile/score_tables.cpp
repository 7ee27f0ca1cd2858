/*
 * Turns score values into grid columns. A note length picks the shortest note kind that holds it.
 * A gap becomes whole rests, then at most one each of the shorter rests, then one column for what
 * is left. A frequency picks its pitch.
 */
#include "scorefile/score_tables.h"

#include <algorithm>
#include <cmath>

namespace quaverly {

// A length between two kinds takes the longer one: 0.3 gets the 0.5 kind, and anything above 2
// gets the kind of length 4.
NoteKind noteKindForLength(double length) {
  if (length <= 0.125) return {6, 412, 0.125};
  if (length <= 0.25) return {5, 412, 0.25};
  if (length <= 0.5) return {4, 412, 0.5};
  if (length <= 1) return {3, 412, 1};
  if (length <= 2) return {2, 547, 2};
  return {1, 727, 4};
}

const RestColumn GapRests::kWholeRest{89, 727, 6, 4};

double timeQuantum(double magnitude) {
  magnitude = std::fabs(magnitude);
  if (!(magnitude > 0) || !std::isfinite(magnitude)) return 0;
  // For 440, log10 gives 2.64, which floors to 2, so the step is 1e-12. Zero, NaN and infinity
  // give 0.
  return std::pow(10.0, std::floor(std::log10(magnitude)) - 14);
}

GapRests::GapRests(double gap, double quantum) {
  if (!(gap >= kNoGap)) return;  // no gap, an overlap, or not a number
  static constexpr RestColumn kShorter[] = {
      {90, 547, 2, 2}, {91, 412, 3, 1}, {92, 412, 4, 0.5}, {93, 412, 5, 0.25}};
  // A gap of 5.75 gives one whole rest of 4; the loop turns the remaining 1.75 into rests of 1,
  // 0.5 and 0.25.
  wholeRests_ = std::floor((gap + kNoGap) / kWholeRest.length);
  double remaining = gap - wholeRests_ * kWholeRest.length;
  for (const RestColumn& rest : kShorter) {
    if (remaining >= rest.length - kNoGap) {
      tail_[tailCount_++] = rest;
      remaining -= rest.length;
    }
  }
  if (quantum > 0) {
    const double rounded = std::round(remaining / quantum) * quantum;
    if (rounded >= kNoGap) remaining = rounded;
  }
  if (remaining >= kNoGap) tail_[tailCount_++] = RestColumn{94, 412, 1, remaining};
}

int pitchForFrequency(double frequency, const NoteFreqs& noteFreqs) {
  const auto first = noteFreqs.begin() + kFirstPitch;
  const auto last = noteFreqs.begin() + kLastPitch + 1;
  // The table rises strictly, so the first frequency not below is found by halving.
  const auto it = std::lower_bound(first, last, frequency);
  // A frequency above the top of the table maps to kLastPitch. One between two pitches takes the
  // higher pitch.
  return it == last ? kLastPitch : static_cast<int>(it - noteFreqs.begin());
}

}  // namespace quaverly
