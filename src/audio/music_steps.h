#pragma once
// The five steps that start the music service, as calls on the service, so
// that the order and the failure rule hold whatever service stands behind it.

namespace quaverly {

// The port number that asks for the system's default MIDI output.
inline constexpr int kDefaultMusicPort = -1;

class MusicSteps {
 public:
  virtual ~MusicSteps() = default;
  // Each step answers whether it succeeded. A step that needs an object an
  // earlier step failed to make fails too. A step may also throw.
  virtual bool createLoader() = 0;
  virtual bool createPerformance() = 0;
  virtual bool initPerformance() = 0;
  virtual bool setPort(int port, int channelGroups) = 0;
  virtual bool setMasterAutoDownload(bool on) = 0;
};

// Runs the five steps in order. A failed or throwing step does not stop the
// ones after it; the result is true only when every step succeeded.
bool runMusicStart(MusicSteps& steps);

}  // namespace quaverly
