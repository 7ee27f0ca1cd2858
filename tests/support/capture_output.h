#pragma once
// A sound output that keeps what it is given, for tests of the live path.
// Each sink it opens records into a capture that outlives the sink. A
// capture can hold its sink back like a device that has stopped taking
// sound: the sink then waits after `allowed` frames until more are allowed.
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <limits>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "csound/audio_output.h"

namespace quaverly::testing {

struct Capture {
  csound::SinkFormat format;
  mutable std::mutex mutex;
  std::condition_variable changed;
  std::vector<float> samples;
  std::uint64_t allowed = std::numeric_limits<std::uint64_t>::max();
  bool closed = false;

  std::uint64_t frames() const {
    std::lock_guard lock(mutex);
    return samples.size() / format.channels;
  }
  std::vector<float> copy() const {
    std::lock_guard lock(mutex);
    return samples;
  }
  void allow(std::uint64_t frames) {
    {
      std::lock_guard lock(mutex);
      allowed = frames;
    }
    changed.notify_all();
  }
  // Waits until the capture holds at least this many frames or its sink
  // closed; false when neither happens within a minute (a hang).
  bool waitForFrames(std::uint64_t frames) {
    std::unique_lock lock(mutex);
    return changed.wait_for(lock, std::chrono::minutes(1),
                            [&] { return samples.size() / format.channels >= frames || closed; });
  }
  bool waitUntilClosed() {
    std::unique_lock lock(mutex);
    return changed.wait_for(lock, std::chrono::minutes(1), [&] { return closed; });
  }
};

class CaptureSink : public csound::AudioSink {
 public:
  explicit CaptureSink(std::shared_ptr<Capture> capture) : capture_(std::move(capture)) {}
  ~CaptureSink() override {
    {
      std::lock_guard lock(capture_->mutex);
      capture_->closed = true;
    }
    capture_->changed.notify_all();
  }

  bool write(const float* frames, std::size_t count, const std::atomic<bool>& stop) override {
    const unsigned channels = capture_->format.channels;
    std::unique_lock lock(capture_->mutex);
    while (count > 0) {
      // A short wait, so that a stop is seen without being told.
      capture_->changed.wait_for(lock, std::chrono::milliseconds(1),
                                 [&] { return heldFrames() < capture_->allowed || stop.load(); });
      if (stop.load()) return false;
      const std::uint64_t room = capture_->allowed - heldFrames();
      const std::size_t n = static_cast<std::size_t>(std::min<std::uint64_t>(room, count));
      capture_->samples.insert(capture_->samples.end(), frames, frames + n * channels);
      frames += n * channels;
      count -= n;
      capture_->changed.notify_all();
    }
    return true;
  }
  void drain(const std::atomic<bool>&) override {}
  std::uint64_t framesHeard() const override { return capture_->frames(); }

 private:
  std::uint64_t heldFrames() const { return capture_->samples.size() / capture_->format.channels; }
  std::shared_ptr<Capture> capture_;
};

class CaptureOutput : public csound::AudioOutput {
 public:
  std::unique_ptr<csound::AudioSink> open(const csound::SinkFormat& format, std::string& whyNot) override {
    if (refusal) {
      whyNot = *refusal;
      return nullptr;
    }
    auto capture = std::make_shared<Capture>();
    capture->format = format;
    capture->allowed = nextAllowance;
    std::lock_guard lock(mutex_);
    captures_.push_back(capture);
    return std::make_unique<CaptureSink>(capture);
  }

  // The capture of the sink opened last, null before the first.
  std::shared_ptr<Capture> last() const {
    std::lock_guard lock(mutex_);
    return captures_.empty() ? nullptr : captures_.back();
  }
  std::size_t opened() const {
    std::lock_guard lock(mutex_);
    return captures_.size();
  }

  // When set, the output opens nothing and gives this reason.
  std::optional<std::string> refusal;
  // The frames each new sink takes before it waits.
  std::uint64_t nextAllowance = std::numeric_limits<std::uint64_t>::max();

 private:
  mutable std::mutex mutex_;
  std::vector<std::shared_ptr<Capture>> captures_;
};

}  // namespace quaverly::testing
