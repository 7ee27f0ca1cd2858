#pragma once
// What a score file does not hold and the reader recovers: the note type of
// a length, the rests that fill a gap between notes, and the pitch of a
// frequency.
#include <array>
#include <cstddef>

#include "model/note_table.h"
#include "model/note_values.h"

namespace quaverly {

// Sums of lengths such as 0.1 + 0.2 are not exact in binary: a gap shorter
// than this is no gap, and a gap this close below a rest's length is that rest.
constexpr double kNoGap = 1e-6;

// One rest column: the value it is drawn as, and its length in beats.
struct RestColumn {
  const NoteValue* value = &noteValue(NoteDuration::ThirtySecond);
  double length = 0;
};

// The finest step in which times near the given magnitude can differ in a
// score file, whose times carry 15 significant digits; 0 for 0.
double timeQuantum(double magnitude);

// The rests that fill a gap, largest first: as many whole rests as fit, then
// at most one each of half to sixteenth, and a thirty-second rest taking up
// whatever remains, however short. The length of that last rest is rounded
// to the quantum, so that a gap of 0.1 between 11.875 and 11.975 gives a
// rest of 0.1, not of 0.0999999999999996.
class GapRests {
 public:
  explicit GapRests(double gap, double quantum = 0);

  // How many rests in all; a double because a huge gap needs more than any
  // integer counts.
  double count() const { return wholeRests_ + static_cast<double>(tailCount_); }

  template <class Put>
  void forEach(Put&& put) const {
    const RestColumn whole{&noteValue(NoteDuration::Whole), noteValue(NoteDuration::Whole).beats};
    for (double k = 0; k < wholeRests_; ++k) put(whole);
    for (std::size_t i = 0; i < tailCount_; ++i) put(tail_[i]);
  }

 private:
  double wholeRests_ = 0;
  std::array<RestColumn, 5> tail_{};
  std::size_t tailCount_ = 0;
};

// The pitch of a frequency: the first note of the table whose frequency is
// not below it. Anything up to 110 Hz is "A -1", anything above the table "C 7".
int pitchForFrequency(double frequency, const NoteFreqs& noteFreqs);

}  // namespace quaverly
