#include "csound/queued_sink.h"

#include <chrono>
#include <thread>

namespace quaverly::csound {

namespace {

// How long a full queue or a drain waits before looking again: well under
// the time the device takes to play a queue's worth.
constexpr auto kPoll = std::chrono::milliseconds(2);

}  // namespace

QueuedSink::QueuedSink(const SinkFormat& format)
    : channels_(format.channels), queue_(format.queuedFrames, format.channels) {}

bool QueuedSink::write(const float* frames, std::size_t count, const std::atomic<bool>& stop) {
  while (count > 0) {
    if (stop.load()) return false;
    const std::size_t n = queue_.push(frames, count);
    frames += n * channels_;
    count -= n;
    if (count > 0) std::this_thread::sleep_for(kPoll);
  }
  return true;
}

void QueuedSink::drain(const std::atomic<bool>& stop) {
  while (queue_.queued() > 0 && !stop.load()) std::this_thread::sleep_for(kPoll);
}

}  // namespace quaverly::csound
