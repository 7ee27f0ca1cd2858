/*
 * Turns each performed block into the sink's interleaved float frames, reusing one buffer sized at
 * construction.
 */
#include "csound/block_writer.h"

#include <algorithm>

namespace quaverly::csound {

BlockWriter::BlockWriter(const CsoundSession& session, unsigned sinkChannels)
    : session_(session), sinkChannels_(sinkChannels), frames_(std::size_t{session.blockFrames()} * sinkChannels) {}

bool BlockWriter::write(AudioSink& sink, const std::atomic<bool>& stop) {
  const double* block = session_.block();
  const unsigned channels = session_.channels();
  const double scale = 1.0 / session_.fullScale();
  const std::size_t frames = session_.blockFrames();
  // A sink channel past the orchestra's last repeats that last one, and samples are divided by
  // 0dBFS: with 0dBFS 32768, 16384 becomes 0.5.
  for (std::size_t f = 0; f < frames; ++f)
    for (unsigned c = 0; c < sinkChannels_; ++c)
      frames_[f * sinkChannels_ + c] = static_cast<float>(block[f * channels + std::min(c, channels - 1)] * scale);
  return sink.write(frames_.data(), frames, stop);
}

}  // namespace quaverly::csound
