#pragma once
// Frames on their way from the performance thread to the sound device's
// callback: one writer, one reader, no locks, so the device never waits on
// the performance.
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace quaverly::csound {

class FrameQueue {
 public:
  FrameQueue(std::size_t capacityFrames, unsigned channels);

  // Puts as many of the frames as there is room for; returns how many.
  std::size_t push(const float* frames, std::size_t count);
  // Takes up to count frames into out and fills the rest with silence;
  // returns how many were taken.
  std::size_t pop(float* out, std::size_t count);

  std::size_t queued() const { return static_cast<std::size_t>(written_.load() - read_.load()); }
  std::uint64_t framesTaken() const { return read_.load(std::memory_order_acquire); }

 private:
  std::vector<float> samples_;
  std::size_t capacity_;
  unsigned channels_;
  std::atomic<std::uint64_t> written_{0};
  std::atomic<std::uint64_t> read_{0};
};

}  // namespace quaverly::csound
