#pragma once
// The ways Csound scores write a pitch, and their frequency in hertz in
// standard tuning (A above middle C at 440 Hz, 8.00 pch = middle C).
#include <optional>
#include <string>
#include <string_view>

namespace quaverly {

enum class PitchUnit {
  Hz,    // the frequency itself
  Pch,   // octave point pitch class: 8.09 is the A above middle C
  Oct,   // octave point decimal: 8.75 is that A
  Midi,  // MIDI note number: 69 is that A
};

constexpr PitchUnit kPitchUnits[] = {PitchUnit::Hz, PitchUnit::Pch, PitchUnit::Oct, PitchUnit::Midi};

// "Hz", "pch", "oct", "MIDI".
std::string_view pitchUnitName(PitchUnit unit);
// The unit of a name, in any letter case; nothing for an unknown name.
std::optional<PitchUnit> pitchUnitNamed(std::string_view name);

// The frequency Csound's cpspch, cpsoct and cpsmidinn give for the value.
double frequencyOf(double value, PitchUnit unit);

}  // namespace quaverly
