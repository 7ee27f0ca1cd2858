/*
 * Tests the pitch units and the guessing of a unit from score values. frequencyOf turns a value in
 * hertz, pch, oct or MIDI into hertz, and pitchUnitName and pitchUnitNamed turn units into text
 * and back. pitchLook judges the values of one field, and guessPitch picks between p4 and p5 from
 * how the fields look.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "import/pitch_guess.h"
#include "import/pitch_units.h"

namespace quaverly {
namespace {

struct UnitCase {
  double value;
  PitchUnit unit;
  double hz;
};

// Pch reads the fraction as semitones, so 7.11 is the B below middle C, while oct reads it as part
// of an octave, so 8.5 is six semitones above middle C. MIDI 69, pch 8.09 and oct 8.75 all land on
// 440.
TEST(PitchUnits, EachUnitGivesTheFrequencyCsoundPlays) {
  const UnitCase cases[] = {
      {440, PitchUnit::Hz, 440},
      {8.09, PitchUnit::Pch, 440},          // A above middle C
      {8.00, PitchUnit::Pch, 261.6255653},  // middle C
      {7.11, PitchUnit::Pch, 246.9416506},  // the B below it
      {9.00, PitchUnit::Pch, 523.2511306},
      {8.1, PitchUnit::Pch, 466.1637615},   // .1 reads as .10, ten semitones
      {8.75, PitchUnit::Oct, 440},
      {8.0, PitchUnit::Oct, 261.6255653},
      {8.5, PitchUnit::Oct, 369.9944227},   // half an octave: F sharp
      {69, PitchUnit::Midi, 440},
      {60, PitchUnit::Midi, 261.6255653},
      {61, PitchUnit::Midi, 277.1826310},
  };
  // The expected hertz carry seven decimals, and the tolerance is 1e-6.
  for (const UnitCase& c : cases)
    EXPECT_NEAR(frequencyOf(c.value, c.unit), c.hz, 1e-6) << c.value << " " << pitchUnitName(c.unit);
}

// Each unit's own name must read back to that unit, and the reading ignores case.
TEST(PitchUnits, NamesReadBackInAnyCase) {
  for (const PitchUnit unit : kPitchUnits) EXPECT_EQ(pitchUnitNamed(pitchUnitName(unit)), unit);
  EXPECT_EQ(pitchUnitNamed("midi"), PitchUnit::Midi);
  EXPECT_EQ(pitchUnitNamed("HZ"), PitchUnit::Hz);
  EXPECT_EQ(pitchUnitNamed("cents"), std::nullopt);
}

using Values = std::vector<std::optional<double>>;

struct LookCase {
  const char* what;
  Values values;
  PitchLook look;
};

// Two-digit fractions up to .11 read as pch, and so do whole numbers such as 7, 8 and 9. Fractions
// beyond .11, or a third decimal, mean oct; 60 to 67 read as MIDI, and values like 220 to 880 read
// as hertz. Values below hearing or in the thousands are not pitch, and neither is a field with a
// text (nullopt) or with no values.
TEST(PitchGuess, TheValuesOfAFieldShowItsUnit) {
  const LookCase cases[] = {
      {"pch", {8.00, 8.02, 8.04, 8.05, 8.07, 8.09, 8.11, 9.00}, PitchLook::Pch},
      {"whole octaves read as pch", {7, 8, 9}, PitchLook::Pch},
      {"oct: fractions beyond .11", {8.0, 8.25, 8.5, 8.75}, PitchLook::Oct},
      {"oct: three decimals", {8.001, 8.02}, PitchLook::Oct},
      {"MIDI note numbers", {60, 62, 64, 65, 67}, PitchLook::Midi},
      {"hertz", {261.63, 293.66, 440}, PitchLook::Hz},
      {"hertz above MIDI's range", {220, 440, 880}, PitchLook::Hz},
      {"amplitudes below hearing", {0.5, 0.25, 0.8}, PitchLook::NotPitch},
      {"thousands of amplitude", {10000, 20000, 32000}, PitchLook::NotPitch},
      {"text among the numbers", {440, std::nullopt}, PitchLook::NotPitch},
      {"no values", {}, PitchLook::NotPitch},
  };
  for (const LookCase& c : cases) EXPECT_EQ(pitchLook(c.values), c.look) << c.what;
}

struct ChoiceCase {
  const char* what;
  std::vector<Values> fields;  // p4, p5, ...
  PitchChoice choice;
};

// Pch in both fields goes to p5, but a pch or oct p4 beats a p5 holding velocities or thousands.
// When neither field looks like pitch, the default is hertz in p5, or in p4 when it is the only
// field, and field 0 when there are none.
TEST(PitchGuess, PitchIsInP5OrInP4WhenOnlyP4LooksLikeIt) {
  const ChoiceCase cases[] = {
      {"amplitude then pch", {{10000, 12000}, {8.00, 8.07}}, {5, PitchUnit::Pch}},
      {"amplitude then hertz", {{0.5, 0.6}, {440, 660}}, {5, PitchUnit::Hz}},
      {"pch then amplitude", {{8.00, 8.07}, {0.5, 0.3}}, {4, PitchUnit::Pch}},
      {"pch then a velocity", {{8.09, 8.11}, {100, 90}}, {4, PitchUnit::Pch}},
      {"oct then hertz-like amplitudes", {{8.5, 8.75}, {1000, 2000}}, {4, PitchUnit::Oct}},
      {"a whole amplitude then hertz", {{10, 12}, {440, 660}}, {5, PitchUnit::Hz}},
      {"pch in both: p5", {{7.05, 8.04}, {8.00, 8.07}}, {5, PitchUnit::Pch}},
      {"MIDI then a fraction", {{60, 64}, {0.5, 0.5}}, {4, PitchUnit::Midi}},
      {"hertz in p4 alone", {{440, 550}}, {4, PitchUnit::Hz}},
      {"neither looks like pitch: p5 in hertz", {{0.5}, {0.1}}, {5, PitchUnit::Hz}},
      {"only an amplitude: p4 in hertz", {{0.5}}, {4, PitchUnit::Hz}},
      {"no fields after p3", {}, {0, PitchUnit::Hz}},
  };
  for (const ChoiceCase& c : cases) EXPECT_EQ(guessPitch(c.fields), c.choice) << c.what;
}

}  // namespace
}  // namespace quaverly
