#pragma once
// Where an instrument's notes keep their pitch, and in which unit, guessed
// from the values alone: pch has fractions of two digits up to .11 in a
// plausible octave range, oct any fraction in that range, MIDI whole numbers
// up to 127; anything else is taken for hertz.
#include <optional>
#include <vector>

#include "import/pitch_units.h"

namespace quaverly {

// A p-field and the unit of its values. Field 0 means the notes carry no pitch.
struct PitchChoice {
  int field = 5;
  PitchUnit unit = PitchUnit::Hz;
  bool operator==(const PitchChoice&) const = default;
};

// What one field's values look like.
enum class PitchLook { NotPitch, Hz, Midi, Oct, Pch };

// The values of one field across an instrument's notes; a note without the
// field, or with text that is not a number there, gives nothing.
PitchLook pitchLook(const std::vector<std::optional<double>>& values);

PitchUnit unitOfLook(PitchLook look);

// The choice for an instrument from the values of its fields p4, p5, ...
// (valuesByField[0] holds p4). p5 when it looks like a pitch, else p4 when it
// does, else p5 in hertz (p4 when the notes have no p5).
PitchChoice guessPitch(const std::vector<std::vector<std::optional<double>>>& valuesByField);

}  // namespace quaverly
