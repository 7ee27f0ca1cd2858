#pragma once
// Hands each block that Csound performs to a sink as stereo frames of full
// scale 1: a mono orchestra is heard on both sides, channels beyond the
// second are left out.
#include <atomic>
#include <vector>

#include "csound/audio_output.h"
#include "csound/csound_session.h"

namespace quaverly::csound {

class BlockWriter {
 public:
  BlockWriter(const CsoundSession& session, unsigned sinkChannels);
  // Writes the block just performed; false once stop is set.
  bool write(AudioSink& sink, const std::atomic<bool>& stop);

 private:
  const CsoundSession& session_;
  unsigned sinkChannels_;
  std::vector<float> frames_;
};

}  // namespace quaverly::csound
