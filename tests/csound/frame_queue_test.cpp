// The queue between the performance and the sound device's callback, and
// the sink that the performance writes into it through.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include "csound/frame_queue.h"
#include "csound/queued_sink.h"

namespace quaverly::csound {
namespace {

TEST(FrameQueue, TakesWhatFitsAndGivesItBackInOrderThenSilence) {
  FrameQueue queue(4, 2);
  const std::vector<float> frames{1, -1, 2, -2, 3, -3, 4, -4, 5, -5, 6, -6};
  EXPECT_EQ(queue.push(frames.data(), 6), 4u);
  EXPECT_EQ(queue.queued(), 4u);

  std::vector<float> out(6, 9.0f);
  EXPECT_EQ(queue.pop(out.data(), 3), 3u);
  EXPECT_EQ(out, (std::vector<float>{1, -1, 2, -2, 3, -3}));
  // Room again, and the frames go round the end of the buffer.
  EXPECT_EQ(queue.push(frames.data() + 8, 2), 2u);
  EXPECT_EQ(queue.pop(out.data(), 3), 3u);
  EXPECT_EQ(out, (std::vector<float>{4, -4, 5, -5, 6, -6}));
  EXPECT_EQ(queue.pop(out.data(), 3), 0u);
  EXPECT_EQ(out, (std::vector<float>(6, 0.0f)));
  EXPECT_EQ(queue.framesTaken(), 6u);
}

TEST(FrameQueue, AWriterAndAReaderOnTwoThreadsPassEveryFrameOnce) {
  FrameQueue queue(64, 1);
  constexpr int kFrames = 100000;
  std::thread writer([&] {
    for (int i = 0; i < kFrames;) {
      const float frame = static_cast<float>(i);
      if (queue.push(&frame, 1) == 1) ++i;
    }
  });
  std::vector<float> read;
  float block[16];
  while (read.size() < kFrames) {
    const std::size_t n = queue.pop(block, 16);
    read.insert(read.end(), block, block + n);
  }
  writer.join();
  for (int i = 0; i < kFrames; ++i) ASSERT_EQ(read[static_cast<std::size_t>(i)], static_cast<float>(i));
}

// A device that takes frames only when the test says so.
class HeldDevice : public QueuedSink {
 public:
  using QueuedSink::QueuedSink;
  std::vector<float> takeNow(std::size_t frames) {
    std::vector<float> out(frames * 2);
    take(out.data(), frames);
    return out;
  }
};

TEST(QueuedSink, AWriteWaitsForTheDeviceWhileTheQueueIsFullAndGivesUpWhenStopped) {
  HeldDevice sink({48000, 2, 4});
  const std::vector<float> frames{1, -1, 2, -2, 3, -3, 4, -4, 5, -5, 6, -6};
  std::atomic<bool> stop{false};
  bool written = false;
  std::thread writer([&] { written = sink.write(frames.data(), 6, stop); });
  // The first four fill the queue; the rest go in as the device makes room.
  std::vector<float> heard;
  while (heard.size() < frames.size()) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    std::vector<float> period = sink.takeNow(1);
    if (period != std::vector<float>{0, 0}) heard.insert(heard.end(), period.begin(), period.end());
  }
  writer.join();
  EXPECT_TRUE(written);
  EXPECT_EQ(heard, frames);
  EXPECT_EQ(sink.framesHeard(), 6u);

  // A device that has stopped taking: the write is let go by stop.
  std::vector<float> more(20, 0.5f);
  std::thread stalled([&] { written = sink.write(more.data(), 10, stop); });
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  stop = true;
  stalled.join();
  EXPECT_FALSE(written);
  sink.drain(stop);  // returns at once when stopped
}

}  // namespace
}  // namespace quaverly::csound
