#pragma once
// The music and sound services that start with the main window.
namespace quaverly {

class AudioPort {
 public:
  virtual ~AudioPort() = default;
  // Opens the music output anew, replacing what an earlier call opened; every
  // step is tried, and the result is false when any of them failed.
  virtual bool musicStart() = 0;
  // Opens the sound device anew for the main window; a failure is silent.
  virtual void soundStart() = 0;
};

}  // namespace quaverly
