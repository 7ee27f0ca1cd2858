#pragma once
// Plays a score on a worker thread: Csound performs block by block
// (csoundPerformKsmps) and each block goes to the sound output, which sets
// the pace. Stop ends it within a block. The score is the text given to
// play(): changes made to the window meanwhile are heard from the next play.
//
// Before the first block Csound reads the whole score, which takes seconds
// for a score of a million notes and cannot be interrupted. Stop does not
// wait for that: the output is let go at once and the reading thread is
// left to end by itself, joined when the player goes.
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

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

  bool playing() const { return current_ && !current_->ended.load(); }
  // The time in the score now being heard, in seconds; after the end, where
  // it ended.
  double position() const;

 private:
  // One performance: its thread, its output and the word to stop.
  struct Performance {
    std::unique_ptr<AudioSink> sink;
    std::atomic<bool> stop{false};
    std::atomic<bool> ended{false};
    std::mutex starting;  // guards performing against a stop while the score is read
    bool performing = false;
    std::thread thread;
  };

  void perform(Performance& performance, RenderSettings settings, EndHandler onEnd);
  // Joins the threads of performances stopped while reading that have ended since.
  void joinEnded();

  AudioOutput& output_;
  MessageLog* log_;
  SinkFormat format_;
  std::unique_ptr<Performance> current_;
  std::vector<std::unique_ptr<Performance>> stopped_;  // still reading their scores
  double from_ = 0;
  std::uint64_t heard_ = 0;  // frames heard of the last performance, once it is stopped
};

}  // namespace quaverly::csound
