/*
 * Commits the amplitude box's text: a number below the lowest or above the highest becomes that
 * bound, and the slider takes the result rounded half-even.
 */
#include "application/editing/amplitude.h"

#include "model/number_text.h"

namespace quaverly {

AmplitudeCommit commitAmplitude(std::string_view boxText) {
  const double value = readNumber(boxText);
  AmplitudeCommit commit{numberText(value), 0};
  if (value < kLowestAmplitude) commit.text = numberText(kLowestAmplitude);
  // The upper bound is tested on the written text, so the clamp sees the number as the box will
  // show it.
  if (readNumber(commit.text) > kHighestAmplitude) commit.text = numberText(kHighestAmplitude);
  commit.sliderValue = static_cast<int>(roundHalfEven(readNumber(commit.text)));
  return commit;
}

}  // namespace quaverly
