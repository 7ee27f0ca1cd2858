#pragma once
// The sound device: the desktop's sound server when one runs (PulseAudio,
// or PipeWire through it; JACK), else ALSA's default device, which is shared
// with other programs, never a raw hardware device held alone.
#include "csound/audio_output.h"

namespace quaverly::csound {

class RtAudioOutput : public AudioOutput {
 public:
  std::unique_ptr<AudioSink> open(const SinkFormat& format, std::string& whyNot) override;
};

}  // namespace quaverly::csound
