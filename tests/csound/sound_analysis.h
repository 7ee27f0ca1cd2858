#pragma once
// Measuring rendered sound: levels and the frequencies of spectral peaks
// over a stretch of time, all channels mixed.
#include <cmath>
#include <vector>

#include "csound/render.h"

namespace quaverly::csound::testing {

// The largest magnitude of any sample between the two times (seconds).
double peakLevel(const SoundBuffer& sound, double from, double to);
// The root mean square of the channel mix between the two times, in dB of full scale.
double rmsDecibels(const SoundBuffer& sound, double from, double to);
inline double decibels(double level) { return 20 * std::log10(level); }

// The frequencies of the `count` strongest peaks of the spectrum between the
// two times, strongest first, each found to a fraction of a bin; peaks
// closer than 3% to a stronger one count as part of it.
std::vector<double> strongestFrequencies(const SoundBuffer& sound, double from, double to, int count);

}  // namespace quaverly::csound::testing
