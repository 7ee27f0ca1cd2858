#include "import/pitch_guess.h"

#include <cmath>

namespace quaverly {

namespace {

// Octaves 3 to 14 span 16 Hz to 33 kHz, beyond anyone's hearing on both ends.
constexpr double kLowestOctave = 3;
constexpr double kHighestOctave = 15;
constexpr double kLowestHz = 20;
constexpr double kHighestHz = 20000;

bool isPitchClassFraction(double value) {
  const double hundredths = (value - std::trunc(value)) * 100;
  const double semitone = std::round(hundredths);
  return std::fabs(hundredths - semitone) < 1e-6 && semitone >= 0 && semitone <= 11;
}

}  // namespace

PitchLook pitchLook(const std::vector<std::optional<double>>& values) {
  bool any = false, pch = true, oct = true, midi = true, hz = true;
  for (const std::optional<double>& v : values) {
    if (!v) return PitchLook::NotPitch;
    any = true;
    const double x = *v;
    const bool inOctaves = x >= kLowestOctave && x < kHighestOctave;
    oct = oct && inOctaves;
    pch = pch && inOctaves && isPitchClassFraction(x);
    midi = midi && x >= 0 && x <= 127 && x == std::floor(x);
    hz = hz && x >= kLowestHz && x <= kHighestHz;
  }
  if (!any) return PitchLook::NotPitch;
  if (pch) return PitchLook::Pch;
  if (oct) return PitchLook::Oct;
  if (midi) return PitchLook::Midi;
  if (hz) return PitchLook::Hz;
  return PitchLook::NotPitch;
}

namespace {

// Fractions in the octave range are hard to mistake for anything but pch or
// oct; whole numbers there may as well be amplitudes or velocities.
bool clearlyOctaves(const std::vector<std::optional<double>>& values) {
  const PitchLook look = pitchLook(values);
  if (look != PitchLook::Pch && look != PitchLook::Oct) return false;
  for (const std::optional<double>& v : values)
    if (*v != std::floor(*v)) return true;
  return false;
}

}  // namespace

PitchUnit unitOfLook(PitchLook look) {
  switch (look) {
    case PitchLook::Pch: return PitchUnit::Pch;
    case PitchLook::Oct: return PitchUnit::Oct;
    case PitchLook::Midi: return PitchUnit::Midi;
    default: return PitchUnit::Hz;
  }
}

PitchChoice guessPitch(const std::vector<std::vector<std::optional<double>>>& valuesByField) {
  auto look = [&](int field) {
    const std::size_t at = static_cast<std::size_t>(field - 4);
    return at < valuesByField.size() ? pitchLook(valuesByField[at]) : PitchLook::NotPitch;
  };
  const PitchLook p4 = look(4), p5 = look(5);
  auto clear = [&](int field) {
    const std::size_t at = static_cast<std::size_t>(field - 4);
    return at < valuesByField.size() && clearlyOctaves(valuesByField[at]);
  };
  // "8.09 100": pch before a velocity, which alone would look like a MIDI note.
  if (clear(4) && !clear(5)) return {4, unitOfLook(p4)};
  if (p5 != PitchLook::NotPitch) return {5, unitOfLook(p5)};
  if (p4 != PitchLook::NotPitch) return {4, unitOfLook(p4)};
  if (valuesByField.size() >= 2) return {5, PitchUnit::Hz};
  if (valuesByField.size() == 1) return {4, PitchUnit::Hz};
  return {0, PitchUnit::Hz};
}

}  // namespace quaverly
