// The queue between the performance and the sound device's callback.
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "csound/frame_queue.h"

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

}  // namespace
}  // namespace quaverly::csound
