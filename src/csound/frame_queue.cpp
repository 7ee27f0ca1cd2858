/*
 * A ring of interleaved frames for one producer and one consumer: written_ and read_ are
 * ever-growing frame counts, and a slot is a count modulo the capacity. Each side owns one count,
 * reads the other with acquire and publishes its own with release, so the copied samples are
 * visible before the count moves.
 */
#include "csound/frame_queue.h"

#include <algorithm>
#include <cstring>

namespace quaverly::csound {

FrameQueue::FrameQueue(std::size_t capacityFrames, unsigned channels)
    : samples_(std::max<std::size_t>(capacityFrames, 1) * channels), capacity_(std::max<std::size_t>(capacityFrames, 1)),
      channels_(channels) {}

std::size_t FrameQueue::push(const float* frames, std::size_t count) {
  const std::uint64_t written = written_.load(std::memory_order_relaxed);
  const std::uint64_t read = read_.load(std::memory_order_acquire);
  // written minus read never exceeds the capacity, so with capacity 4096 and 1000 frames queued
  // there is room for 3096.
  const std::size_t room = capacity_ - static_cast<std::size_t>(written - read);
  const std::size_t n = std::min(room, count);
  for (std::size_t i = 0; i < n; ++i) {
    const std::size_t slot = static_cast<std::size_t>((written + i) % capacity_);
    std::memcpy(&samples_[slot * channels_], frames + i * channels_, channels_ * sizeof(float));
  }
  written_.store(written + n, std::memory_order_release);
  return n;
}

std::size_t FrameQueue::pop(float* out, std::size_t count) {
  const std::uint64_t read = read_.load(std::memory_order_relaxed);
  const std::uint64_t written = written_.load(std::memory_order_acquire);
  const std::size_t n = std::min(static_cast<std::size_t>(written - read), count);
  for (std::size_t i = 0; i < n; ++i) {
    const std::size_t slot = static_cast<std::size_t>((read + i) % capacity_);
    std::memcpy(out + i * channels_, &samples_[slot * channels_], channels_ * sizeof(float));
  }
  std::fill(out + n * channels_, out + count * channels_, 0.0f);
  read_.store(read + n, std::memory_order_release);
  return n;
}

}  // namespace quaverly::csound
