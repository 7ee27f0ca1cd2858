#pragma once
// A sound device made of the clock, for machines without a sound card: the
// program's own queued sink, emptied by a thread that takes a period of
// frames each time a period's worth of real time has passed, as a card's
// callback does. It notes when the first sound after listen() is taken: the
// moment a card would start playing it, leaving out only the card's own
// buffer beyond the period.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "csound/queued_sink.h"

namespace quaverly::bench {

using Clock = std::chrono::steady_clock;

class PacedOutput : public csound::AudioOutput {
 public:
  // The device takes this many frames at a time, as the sound device is asked to.
  static constexpr unsigned kPeriodFrames = 256;

  std::unique_ptr<csound::AudioSink> open(const csound::SinkFormat& format, std::string&) override {
    return std::make_unique<Sink>(*this, format);
  }

  // From now on, the first frame louder than silence is timed.
  void listen() {
    std::lock_guard lock(mutex_);
    heardAt_.reset();
    listening_ = true;
  }
  // When the sound listened for reached the speaker, once it has.
  std::optional<Clock::time_point> heardAt() const {
    std::lock_guard lock(mutex_);
    return heardAt_;
  }

 private:
  class Sink : public csound::QueuedSink {
   public:
    Sink(PacedOutput& output, const csound::SinkFormat& format)
        : QueuedSink(format), output_(output), rate_(format.sampleRate), device_([this] { play(); }) {}
    ~Sink() override {
      closing_ = true;
      device_.join();
    }

   private:
    void play() {
      std::vector<float> period(std::size_t{kPeriodFrames} * channels());
      const auto periodTime = std::chrono::duration_cast<Clock::duration>(
          std::chrono::duration<double>(static_cast<double>(kPeriodFrames) / rate_));
      Clock::time_point due = Clock::now();
      while (!closing_.load()) {
        std::this_thread::sleep_until(due);
        // A late wake-up takes the periods missed at once, so the device
        // keeps the pace of real time.
        while (due <= Clock::now()) {
          const std::size_t taken = take(period.data(), kPeriodFrames);
          const auto end = period.begin() + static_cast<std::ptrdiff_t>(taken * channels());
          if (std::any_of(period.begin(), end, [](float s) { return std::fabs(s) > 1e-6f; }))
            output_.heard(Clock::now());
          due += periodTime;
        }
      }
    }

    PacedOutput& output_;
    double rate_;
    std::atomic<bool> closing_{false};
    std::thread device_;
  };

  void heard(Clock::time_point when) {
    std::lock_guard lock(mutex_);
    if (listening_ && !heardAt_) heardAt_ = when;
  }

  mutable std::mutex mutex_;
  bool listening_ = false;
  std::optional<Clock::time_point> heardAt_;
};

}  // namespace quaverly::bench
