#pragma once
// The music service: a MIDI output on the ALSA sequencer through RtMidi,
// connected to the first output port with one group of 16 channels.
// Nothing is ever sent through it.
#include <memory>

#include "audio/music_steps.h"

namespace quaverly {

class RtMidiMusic : public MusicSteps {
 public:
  RtMidiMusic();
  ~RtMidiMusic() override;
  RtMidiMusic(const RtMidiMusic&) = delete;
  RtMidiMusic& operator=(const RtMidiMusic&) = delete;

  bool createLoader() override;
  bool createPerformance() override;
  bool initPerformance() override;
  bool setPort(int port, int channelGroups) override;
  bool setMasterAutoDownload(bool on) override;

 private:
  struct MidiSystem;
  struct MusicLoader;
  struct Performance;

  // Makes the MIDI system the first time it is needed; false when this build
  // of RtMidi cannot reach the ALSA sequencer at all.
  bool haveMidiSystem();

  std::unique_ptr<MidiSystem> dxMusic;
  std::unique_ptr<MusicLoader> musicLoader;
  std::unique_ptr<Performance> musicPerformance;
};

}  // namespace quaverly
