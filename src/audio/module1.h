#pragma once
// The music and sound services of the editor: a MIDI output (the music
// service) and an audio output device (the sound device). Nothing is played
// through them; they are opened with the main window and on every New.
#include <memory>

#include "core/ports/audio.h"

namespace quaverly {

class Module1 : public AudioPort {
 public:
  Module1();
  ~Module1() override;
  Module1(const Module1&) = delete;
  Module1& operator=(const Module1&) = delete;

  bool musicStart() override;
  void soundStart() override;

 private:
  struct Engine;
  std::unique_ptr<Engine> engine_;
};

}  // namespace quaverly
