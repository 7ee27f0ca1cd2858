#pragma once
// Rendering a score with Csound as fast as it can: into memory, or into a
// WAV file that appears at its name only when it is complete.
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace quaverly::csound {

class MessageLog;

struct RenderSettings {
  std::string score;                     // the text Save writes
  std::optional<std::string> orchestra;  // the user's orchestra; the built-in one when empty
  double sampleRate = 48000;
  double from = 0;                       // the time in the score to start at, in seconds (beats)
};

// Interleaved samples, full scale at 1.
struct SoundBuffer {
  double sampleRate = 0;
  unsigned channels = 0;
  std::vector<float> samples;
  std::size_t frames() const { return channels == 0 ? 0 : samples.size() / channels; }
};

struct RenderResult {
  enum class Status { Done, Cancelled, Failed };
  Status status = Status::Done;
  std::string error;  // when it failed: Csound's own lines, or why the file could not be written
  bool done() const { return status == Status::Done; }
};

// Told, now and then, what share of the score is done (0 to 1); a false
// answer stops the render, which then ends as cancelled.
using RenderProgress = std::function<bool(double done)>;

enum class SampleFormat { Pcm16, Pcm24 };

RenderResult renderToMemory(const RenderSettings& settings, SoundBuffer& sound, MessageLog* log,
                            const RenderProgress& progress = {});

// Writes a WAV file of the given sample format at path. A cancelled or
// failed render leaves no file at path (a file that was there stays as it
// was) and no temporary file beside it.
RenderResult renderToWav(const RenderSettings& settings, const std::string& path, SampleFormat format,
                         MessageLog* log, const RenderProgress& progress = {});

}  // namespace quaverly::csound
