#pragma once
// The sound device: the audio output that the desktop shares between programs
// (the sound server when one runs, else ALSA's "default"), through RtAudio,
// opened and held for the main window at the priority any desktop program
// gets. No audio is ever started on it.
#include <memory>

namespace quaverly {

class RtAudioSound {
 public:
  RtAudioSound();
  ~RtAudioSound();
  RtAudioSound(const RtAudioSound&) = delete;
  RtAudioSound& operator=(const RtAudioSound&) = delete;

  // Replaces the device by a new one on the shared output and holds it.
  // Never throws; a failure leaves no device or a device that is not held.
  void start();

 private:
  struct AudioSystem;
  struct SoundDevice;

  bool haveAudioSystem();
  bool createDevice();
  bool setCooperativeLevel();

  std::unique_ptr<AudioSystem> dxSound;
  std::unique_ptr<SoundDevice> soundDevice;
};

}  // namespace quaverly
