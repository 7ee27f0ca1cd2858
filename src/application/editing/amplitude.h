#pragma once
// The amplitude default: the commit of its box, held between 0 and 16000.
#include <string>
#include <string_view>

namespace quaverly {

constexpr int kLowestAmplitude = 0;
constexpr int kHighestAmplitude = 16000;

struct AmplitudeCommit {
  std::string text;  // what the box reads after the commit
  int sliderValue;   // where the slider goes; its own change may rewrite the box
};

// Reads the number at the start of the text (a word reads 0), writes it as a
// number text and clamps it to 0..16000; the slider takes it rounded half-even.
AmplitudeCommit commitAmplitude(std::string_view boxText);

}  // namespace quaverly
