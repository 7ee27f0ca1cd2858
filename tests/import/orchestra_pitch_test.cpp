/*
 * Checks that orchestraPitch reads an orchestra's text and maps each numbered instrument to the
 * p-field and unit its pitch comes from. The cases cover converters such as cpspch, cpsoct and
 * mtof, fields used directly as an oscillator's frequency, and aliases made by =, by init and
 * through chains. They also cover where nothing may be found: computed frequencies, p3, comments,
 * named instruments, reassigned aliases and aliases from another instrument. An instrument missing
 * from the map gets no choice from the orchestra.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "import/orchestra_pitch.h"

namespace quaverly {
namespace {

// what names the case in failure messages; choices maps each instrument number to its expected
// choice and is empty when nothing should be found.
struct OrchestraCase {
  const char* what;
  std::string orchestra;
  std::map<int, PitchChoice> choices;
};

// Where clues disagree, instruments 14 and 15 show that the oscillator's pitch, whether given
// through cpspch or directly, wins over a filter cutoff given in oct.
TEST(OrchestraPitch, TheOrchestraSaysWhereAndInWhichUnitPitchIs) {
  const OrchestraCase cases[] = {
      {"cpspch of p5", "instr 1\na1 oscili p4, cpspch(p5)\nout a1\nendin\n", {{1, {5, PitchUnit::Pch}}}},
      {"cpsoct of p4", "instr 2\nasig poscil 0.5, cpsoct(p4)\nendin\n", {{2, {4, PitchUnit::Oct}}}},
      {"cpsmidinn of p4", "instr 3\nifreq = cpsmidinn(p4)\nasig vco2 p5, ifreq\nendin\n", {{3, {4, PitchUnit::Midi}}}},
      {"mtof of p6", "instr 4\nk1 = mtof(p6)\nendin\n", {{4, {6, PitchUnit::Midi}}}},
      {"p5 as an oscillator's frequency", "instr 5\na1 oscil p4, p5, 1\nout a1\nendin\n", {{5, {5, PitchUnit::Hz}}}},
      {"function syntax with a type", "instr 6\naout = oscili:a(p4, p4 * 2) + poscil(0.1, p5)\nendin\n",
       {{6, {5, PitchUnit::Hz}}}},
      {"an alias by =", "instr 7\nifrq = p4\nkamp = p5\na1 vco2 kamp, ifrq\nendin\n", {{7, {4, PitchUnit::Hz}}}},
      {"an alias by init", "instr 8\nkcps init p6\na1 buzz 1, kcps, 10, 1\nendin\n", {{8, {6, PitchUnit::Hz}}}},
      {"an alias through a chain", "instr 9\nipch = p5\nifrq = cpspch(ipch)\nendin\n", {{9, {5, PitchUnit::Pch}}}},
      {"octpch into cpsoct is pch", "instr 10\nioct = octpch(p5)\na1 oscil 1, cpsoct(ioct)\nendin\n",
       {{10, {5, PitchUnit::Pch}}}},
      {"octpch by opcode", "instr 11\nioct octpch p4\nicps = cpsoct(ioct + 1)\na1 oscil 1, cpsoct(ioct)\nendin\n",
       {{11, {4, PitchUnit::Pch}}}},
      {"opcode form of cpspch", "instr 12\nicps cpspch p5\nendin\n", {{12, {5, PitchUnit::Pch}}}},
      {"pluck's frequency", "instr 13\na1 pluck p4, p5, p5, 0, 1\nendin\n", {{13, {5, PitchUnit::Hz}}}},
      {"a filter sweep in oct yields to the pitch in pch",
       "instr 14\nkcf = cpsoct(p6)\na1 vco2 p4, cpspch(p5)\nendin\n", {{14, {5, PitchUnit::Pch}}}},
      {"an oscillator's direct frequency beats a cutoff in oct",
       "instr 15\na1 oscili p4, p5\na2 moogladder a1, cpsoct(p6), 0.5\nendin\n", {{15, {5, PitchUnit::Hz}}}},
      {"one body, several numbers", "instr 16, 17\na1 oscil p4, cpspch(p5)\nendin\n",
       {{16, {5, PitchUnit::Pch}}, {17, {5, PitchUnit::Pch}}}},
      {"a computed frequency says nothing", "instr 18\na1 oscil p4, p5 * 2\nendin\n", {}},
      {"p3 is never pitch", "instr 19\na1 oscil 1, 1/p3\nendin\n", {}},
      {"comments are not code", "instr 20\n; a1 oscil 1, cpspch(p5)\n/* cpsmidinn(p4)\n*/ a1 oscil 1, 440 // p6\nendin\n",
       {}},
      {"a named instrument has no number", "instr Lead\na1 oscil p4, cpspch(p5)\nendin\n", {}},
      {"a reassigned alias is forgotten", "instr 21\nifrq = p4\nifrq = 440\na1 oscil 1, ifrq\nendin\n", {}},
      {"aliases stay in their instrument",
       "instr 22\nifrq = p4\nendin\ninstr 23\na1 oscil 1, ifrq\nendin\n", {}},
  };
  // The whole map must match, so an extra instrument fails a case as surely as a missing one.
  for (const OrchestraCase& c : cases) EXPECT_EQ(orchestraPitch(c.orchestra), c.choices) << c.what;
}

}  // namespace
}  // namespace quaverly
