#pragma once
// The music and sound services of the editor: a MIDI output (the music
// service) and an audio output device (the sound device). Nothing is played
// through them; they are opened with the main window and on every New.
#include <memory>

#include "model/ports/audio.h"

namespace quaverly {

class AudioServices : public AudioPort {
 public:
  AudioServices();
  ~AudioServices() override;
  AudioServices(const AudioServices&) = delete;
  AudioServices& operator=(const AudioServices&) = delete;

  bool musicStart() override;
  void soundStart() override;

 private:
  struct Engine;
  std::unique_ptr<Engine> engine_;
};

}  // namespace quaverly
