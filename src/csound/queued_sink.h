#pragma once
// A sink whose frames wait in a queue until a device takes them, a period
// at a time, from a thread of its own: the performance writes ahead and
// waits while the queue is full; the device is never kept waiting, and
// finds silence when the queue has run dry.
#include <cstdint>

#include "csound/audio_output.h"
#include "csound/frame_queue.h"

namespace quaverly::csound {

class QueuedSink : public AudioSink {
 public:
  explicit QueuedSink(const SinkFormat& format);

  bool write(const float* frames, std::size_t count, const std::atomic<bool>& stop) override;
  void drain(const std::atomic<bool>& stop) override;
  std::uint64_t framesHeard() const override { return queue_.framesTaken(); }

 protected:
  // For the device: fills count frames, with silence past what is queued;
  // returns how many came from the queue.
  std::size_t take(float* out, std::size_t count) { return queue_.pop(out, count); }
  unsigned channels() const { return channels_; }

 private:
  unsigned channels_;
  FrameQueue queue_;
};

}  // namespace quaverly::csound
