#pragma once
// Plays a score on a worker thread: Csound performs block by block
// (csoundPerformKsmps) and each block goes to the sound output, which sets
// the pace. Stop ends it within a block. The score is the text given to
// play(): changes made to the window meanwhile are heard from the next play.
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "csound/audio_output.h"
#include "csound/render.h"

namespace quaverly::csound {

class MessageLog;

class Player {
 public:
  struct Ending {
    enum class How { Finished, Stopped, Failed };
    How how = How::Finished;
    std::string error;  // when it failed: Csound's own lines
  };
  // Told once, on the player's thread, when a performance ends; it must not
  // call back into the player.
  using EndHandler = std::function<void(const Ending&)>;

  Player(AudioOutput& output, MessageLog* log, SinkFormat format = {});
  ~Player();
  Player(const Player&) = delete;
  Player& operator=(const Player&) = delete;

  // Stops what is playing and starts the settings' score from settings.from
  // (the settings' sample rate gives way to the output's). False, with the
  // reason, when the output cannot be opened; then nothing plays.
  bool play(RenderSettings settings, EndHandler onEnd, std::string& whyNot);
  // Ends the performance, waits for its thread and lets the output go.
  // Also the way to let the output go once a performance has ended.
  void stop();

  bool playing() const { return playing_.load(); }
  // The time in the score now being heard, in seconds; after the end, where
  // it ended.
  double position() const;

 private:
  void perform(RenderSettings settings, EndHandler onEnd);

  AudioOutput& output_;
  MessageLog* log_;
  SinkFormat format_;
  std::unique_ptr<AudioSink> sink_;
  std::thread thread_;
  std::atomic<bool> stop_{false};
  std::atomic<bool> playing_{false};
  double from_ = 0;
  std::uint64_t heard_ = 0;  // frames heard of the last performance, once it is stopped
};

}  // namespace quaverly::csound
