/*
 * Names Csound's pitch units and turns a value in any of them into hertz.
 */
#include "import/pitch_units.h"

#include <cctype>
#include <cmath>

namespace quaverly {

namespace {

constexpr double kMiddleC = 261.6255653005986;  // 440 Hz nine semitones down

// Compares ignoring letter case, so pitchUnitNamed takes "midi" or "HZ".
bool sameLetters(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  return true;
}

}  // namespace

std::string_view pitchUnitName(PitchUnit unit) {
  switch (unit) {
    case PitchUnit::Hz: return "Hz";
    case PitchUnit::Pch: return "pch";
    case PitchUnit::Oct: return "oct";
    case PitchUnit::Midi: return "MIDI";
  }
  return "Hz";
}

std::optional<PitchUnit> pitchUnitNamed(std::string_view name) {
  for (const PitchUnit unit : kPitchUnits)
    if (sameLetters(name, pitchUnitName(unit))) return unit;
  return std::nullopt;
}

double frequencyOf(double value, PitchUnit unit) {
  switch (unit) {
    case PitchUnit::Hz:
      return value;
    case PitchUnit::Pch: {
      // The fraction's first two digits count semitones: 8.09 is 8 octaves and 9 semitones.
      // Csound splits the value as modf does, towards zero.
      const double octave = std::trunc(value);
      // Example: 8.09 gives octave 8 and 9 semitones, so 261.63 × 2^(9/12) ≈ 440 Hz; 7.12 equals
      // 8.00.
      const double semitones = (value - octave) * 100;
      return kMiddleC * std::exp2(octave - 8 + semitones / 12);
    }
    case PitchUnit::Oct:
      // 8.75 is three quarters of an octave above middle C: 261.63 × 2^0.75 ≈ 440 Hz.
      return kMiddleC * std::exp2(value - 8);
    case PitchUnit::Midi:
      // Note 69 gives 440 Hz; every 12 steps double it, so 81 gives 880.
      return 440 * std::exp2((value - 69) / 12);
  }
  return value;
}

}  // namespace quaverly
