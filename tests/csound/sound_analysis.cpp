/*
 * Turns time ranges into frame spans, mixes channels to one signal by averaging, and measures it.
 * The helpers `spanOf` and `mixAt` feed the three public measures: peak level over raw interleaved
 * samples, RMS level of the mix in decibels, and the strongest spectral peaks. The peaks come from
 * a Hann-windowed, zero-padded real FFT done with FFTW. Each peak is refined by a parabola through
 * log magnitudes, and weaker peaks close to a stronger one are dropped.
 */
#include "sound_analysis.h"

#include <fftw3.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace quaverly::csound::testing {

namespace {

struct Span {
  std::size_t first = 0, last = 0;  // frames
};

// Seconds become frame indices by rounding, clamped to [0, frames]: at 48000 Hz, 0.05 s gives
// frame 2400, a negative time gives 0, and a time past the end gives frames().
Span spanOf(const SoundBuffer& sound, double from, double to) {
  auto frame = [&](double t) {
    return std::min(sound.frames(), static_cast<std::size_t>(std::max(0.0, std::round(t * sound.sampleRate))));
  };
  return {frame(from), frame(to)};
}

// Samples are interleaved, so channel c of a frame sits at frame * channels + c; the channel
// values are averaged.
double mixAt(const SoundBuffer& sound, std::size_t frame) {
  double sum = 0;
  for (unsigned c = 0; c < sound.channels; ++c) sum += sound.samples[frame * sound.channels + c];
  return sum / sound.channels;
}

}  // namespace

// Scans every channel's sample in the span rather than the mix, so a loud sample on one channel
// counts in full; an empty span gives 0.
double peakLevel(const SoundBuffer& sound, double from, double to) {
  const Span span = spanOf(sound, from, to);
  double peak = 0;
  for (std::size_t i = span.first * sound.channels; i < span.last * sound.channels; ++i)
    peak = std::max(peak, static_cast<double>(std::fabs(sound.samples[i])));
  return peak;
}

double rmsDecibels(const SoundBuffer& sound, double from, double to) {
  const Span span = spanOf(sound, from, to);
  double sum = 0;
  for (std::size_t f = span.first; f < span.last; ++f) sum += mixAt(sound, f) * mixAt(sound, f);
  // An empty span divides by 1 instead of 0, and the 1e-30 keeps log10 finite, so silence gives
  // about -300 dB rather than minus infinity.
  const double frames = std::max<double>(1, static_cast<double>(span.last - span.first));
  return 10 * std::log10(sum / frames + 1e-30);
}

// The size is the smallest power of two that is at least both 4n and 65536. For 0.9 s at 48000 Hz,
// n = 43200 and 4n = 172800, giving 262144 and bins about 0.18 Hz wide.
std::vector<double> strongestFrequencies(const SoundBuffer& sound, double from, double to, int count) {
  const Span span = spanOf(sound, from, to);
  const std::size_t n = span.last - span.first;
  // Zero-padding to four times the length or more makes the bins fine
  // enough for the interpolation below to land well within 1%.
  std::size_t size = 1;
  while (size < 4 * n || size < 65536) size *= 2;
  std::vector<double> input(size, 0.0);
  for (std::size_t i = 0; i < n; ++i) {
    // The Hann window starts at zero and tapers the span's edges, so cutting the sound off does
    // not smear energy into distant bins; the samples past n stay zero.
    const double hann = 0.5 - 0.5 * std::cos(2 * std::numbers::pi * static_cast<double>(i) / static_cast<double>(n));
    input[i] = mixAt(sound, span.first + i) * hann;
  }
  std::vector<fftw_complex> output(size / 2 + 1);
  // A real-to-complex transform of `size` points yields size/2 + 1 bins, from 0 Hz up to half the
  // sample rate; the plan is used once and then destroyed.
  fftw_plan plan = fftw_plan_dft_r2c_1d(static_cast<int>(size), input.data(), output.data(), FFTW_ESTIMATE);
  fftw_execute(plan);
  fftw_destroy_plan(plan);

  std::vector<double> magnitude(output.size());
  // The tiny floor keeps std::log finite for bins that are exactly zero.
  for (std::size_t k = 0; k < output.size(); ++k) magnitude[k] = std::hypot(output[k][0], output[k][1]) + 1e-30;

  struct Peak {
    double frequency, magnitude;
  };
  std::vector<Peak> peaks;
  const double binWidth = sound.sampleRate / static_cast<double>(size);
  // The search starts at bin 2, skipping the lowest bins, and ends one bin short of the last so
  // that both neighbours exist. Equal neighbours still count as a maximum.
  for (std::size_t k = 2; k + 1 < magnitude.size(); ++k) {
    if (magnitude[k] < magnitude[k - 1] || magnitude[k] < magnitude[k + 1]) continue;
    // A parabola through the log magnitudes of the bin and its neighbours.
    const double a = std::log(magnitude[k - 1]), b = std::log(magnitude[k]), c = std::log(magnitude[k + 1]);
    // The parabola's vertex lies offset bins from k; when a equals c the offset is 0 and the peak
    // sits on the bin itself.
    const double offset = 0.5 * (a - c) / (a - 2 * b + c);
    peaks.push_back({(static_cast<double>(k) + offset) * binWidth, magnitude[k]});
  }
  std::sort(peaks.begin(), peaks.end(), [](const Peak& x, const Peak& y) { return x.magnitude > y.magnitude; });
  std::vector<double> found;
  for (const Peak& p : peaks) {
    // A peak within 3% of one already kept is skipped, so a note's own side peaks are not reported
    // as a second pitch. Fewer than `count` frequencies come back when fewer distinct peaks exist.
    const bool near = std::any_of(found.begin(), found.end(), [&](double f) { return std::fabs(p.frequency - f) < 0.03 * f; });
    if (!near) found.push_back(p.frequency);
    if (static_cast<int>(found.size()) == count) break;
  }
  return found;
}

}  // namespace quaverly::csound::testing
