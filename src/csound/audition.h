#pragma once
// Sounds single notes at once, as they are entered. Csound runs on a worker
// thread with the orchestra compiled and the sound device open, performing
// silence while it waits; a note is handed to it as a score line and sounds
// from the next block. It starts with the first note and runs until stop().
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "csound/audio_output.h"

namespace quaverly::csound {

class MessageLog;

// A note's fields as the grid holds them; the instrument is its track.
// Fields that are not numbers sound as they do when the score is played.
struct AuditionNote {
  int instrument = 1;
  double length = 0.5;
  std::string amplitude, frequency, attack, release, other;
};

class Audition {
 public:
  // Told, on the audition's thread, when Csound cannot start with the
  // orchestra; it must not call back into the audition.
  using FailureHandler = std::function<void(const std::string& csoundLines)>;

  Audition(AudioOutput& output, MessageLog* log, SinkFormat format = {48000, 2, 1024});
  ~Audition();
  Audition(const Audition&) = delete;
  Audition& operator=(const Audition&) = delete;

  // The user's orchestra, or the built-in one; the next note starts Csound with it.
  void setOrchestra(std::optional<std::string> orchestra);
  void setFailureHandler(FailureHandler handler);

  // Opens the sound device and starts Csound, ready for notes of these
  // instruments (others are added as they come), so that the first note is
  // as quick as the rest. False, with the reason, when the device cannot be opened.
  bool start(const std::set<int>& instruments, std::string& whyNot);
  // Sounds the note, starting Csound first when it is not running. False,
  // with the reason, when the sound device cannot be opened. A note whose
  // frequency is not a number sounds nothing.
  bool sound(const AuditionNote& note, std::string& whyNot);
  // Ends Csound and lets the sound device go.
  void stop();
  bool running() const { return thread_.joinable() && !ended_.load(); }

 private:
  void perform(std::set<int> instruments);
  std::vector<std::string> takeLines();

  AudioOutput& output_;
  MessageLog* log_;
  SinkFormat format_;
  std::optional<std::string> orchestra_;
  FailureHandler onFailure_;
  std::set<int> instruments_;  // the built-in voices the running Csound has
  std::unique_ptr<AudioSink> sink_;
  std::thread thread_;
  std::atomic<bool> stop_{false};
  std::atomic<bool> ended_{false};
  std::mutex linesMutex_;
  std::vector<std::string> lines_;  // score lines waiting for the next block
};

}  // namespace quaverly::csound
