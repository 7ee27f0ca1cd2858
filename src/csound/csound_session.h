#pragma once
// One Csound instance from creation to destruction. Its messages go line by
// line to a message log, never to the terminal, and the lines that a failing
// step printed are kept: they are Csound's own account of what went wrong.
#include <cstdarg>
#include <cstddef>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

struct CSOUND_;

namespace quaverly::csound {

class MessageLog;

class CsoundSession {
 public:
  // log may be null: the messages are then only kept for failures.
  explicit CsoundSession(MessageLog* log);
  ~CsoundSession();
  CsoundSession(const CsoundSession&) = delete;
  CsoundSession& operator=(const CsoundSession&) = delete;

  // Before start(): a command-line option ("--sample-rate=48000", "-d").
  bool setOption(const std::string& option);
  // Before start(): the sound stays with the host, which reads each block
  // from block() after perform(), instead of going to a device or a file.
  void keepSoundInHost();

  bool compileOrchestra(const std::string& text);
  bool readScore(const std::string& text);
  bool start();

  enum class Step { Performed, Finished, Failed };
  // Performs one block of ksmps frames.
  Step perform();

  // The block just performed: blockFrames() frames of channels() samples
  // each, interleaved, full scale at fullScale().
  const double* block() const;
  unsigned blockFrames() const;
  unsigned channels() const;
  double sampleRate() const;
  double fullScale() const;
  // Seconds of score performed so far.
  double scoreTime() const;

  // Between blocks, on the performing thread: a score line to perform from the next block.
  void sendScoreLine(const std::string& line);

  // Csound's lines from the last step that failed, blank lines left out.
  const std::vector<std::string>& failure() const { return failure_; }

 private:
  static void onMessage(CSOUND_* csound, int attributes, const char* format, va_list args);
  void printed(std::string_view text);
  // The lines printed from now on belong to a new step.
  void beginStep();
  // Runs a parsing step of Csound with what it prints to the terminal
  // diverted into its messages.
  int diverted(const std::function<int()>& call);
  bool endStep(bool ok);

  CSOUND_* csound_ = nullptr;
  MessageLog* log_;
  bool started_ = false;
  std::mutex printing_;
  std::string partLine_;
  std::vector<std::string> stepLines_;
  std::vector<std::string> failure_;
};

}  // namespace quaverly::csound
