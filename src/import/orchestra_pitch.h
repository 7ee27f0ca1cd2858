#pragma once
// What an orchestra says about where its instruments read their pitch: an
// instrument that passes a p-field to cpspch, cpsoct (directly or through
// octpch), cpsmidinn or mtof, or hands it unchanged to an oscillator as its
// frequency, fixes that field and its unit. Simple aliases (ifreq = p5,
// kcps init p4) are followed; anything computed is left to the values.
#include <map>
#include <string_view>

#include "import/pitch_guess.h"

namespace quaverly {

// By instrument number, the choice of every numbered instrument whose code says it.
std::map<int, PitchChoice> orchestraPitch(std::string_view orchestra);

}  // namespace quaverly
