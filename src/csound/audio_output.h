#pragma once
// Where the sound of a live performance goes: a sink on the sound device,
// or, in tests, one that keeps what it is given. Csound hands its blocks to
// the host (host-implemented audio I/O), and the host writes them here.
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace quaverly::csound {

struct SinkFormat {
  unsigned sampleRate = 48000;
  unsigned channels = 2;
  // Frames written ahead of what is heard: the delay from a block leaving
  // Csound to its sound, and the room that keeps the sound from breaking up.
  unsigned queuedFrames = 4096;
};

class AudioSink {
 public:
  virtual ~AudioSink() = default;
  // Takes count interleaved frames, waiting while the queue is full. Gives
  // up and returns false once stop is set.
  virtual bool write(const float* frames, std::size_t count, const std::atomic<bool>& stop) = 0;
  // Waits until everything written has been heard, or stop is set.
  virtual void drain(const std::atomic<bool>& stop) = 0;
  // Frames heard so far; safe to ask from any thread.
  virtual std::uint64_t framesHeard() const = 0;
};

class AudioOutput {
 public:
  virtual ~AudioOutput() = default;
  // A sink of this format on the output, or null with the reason in whyNot.
  virtual std::unique_ptr<AudioSink> open(const SinkFormat& format, std::string& whyNot) = 0;
};

}  // namespace quaverly::csound
