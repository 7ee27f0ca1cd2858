/*
 * Wraps one Csound instance and sends everything it prints through printed(), which splits the
 * text into lines, hands each to the log and keeps the recent ones for the current step. Each
 * setup call and each perform() opens a step with beginStep(), and endStep(false) turns that
 * step's non-blank lines into failure_. Parsing calls run under a terminal diversion, so text
 * Csound writes straight to the terminal is caught as well.
 */
#include "csound/csound_session.h"

#include <csound/csound.h>

#include <algorithm>
#include <cstdio>
#include <mutex>

#include "csound/message_log.h"
#include "csound/terminal_diversion.h"

namespace quaverly::csound {

namespace {

// Lines of one step kept for its failure report: a broken orchestra prints
// a few; a long performance may print thousands.
constexpr std::size_t kMostStepLines = 200;

// Lines of only spaces, tabs or carriage returns count as blank, and so does an empty line.
bool isBlankLine(const std::string& line) {
  return std::all_of(line.begin(), line.end(), [](unsigned char c) { return c == ' ' || c == '\t' || c == '\r'; });
}

std::string formatted(const char* format, va_list args) {
  va_list again;
  // The list is copied first because the first vsnprintf consumes args, and a longer message needs
  // a second pass over the same arguments.
  va_copy(again, args);
  char small[512];
  const int n = std::vsnprintf(small, sizeof small, format, args);
  std::string text;
  if (n < 0) {
    text = format;
  } else if (static_cast<std::size_t>(n) < sizeof small) {
    text.assign(small, static_cast<std::size_t>(n));
  } else {
    // One extra byte holds vsnprintf's terminator, and the resize after drops it again: 700
    // characters use a 701-byte buffer.
    text.resize(static_cast<std::size_t>(n) + 1);
    std::vsnprintf(text.data(), text.size(), format, again);
    text.resize(static_cast<std::size_t>(n));
  }
  va_end(again);
  return text;
}

}  // namespace

CsoundSession::CsoundSession(MessageLog* log) : log_(log) {
  // Process-wide setup runs once, from whichever session is built first.
  static std::once_flag once;
  std::call_once(once, [] {
    // The program keeps its own signal handling and exit path.
    csoundInitialize(CSOUNDINIT_NO_SIGNAL_HANDLER | CSOUNDINIT_NO_ATEXIT);
    // Csound prints a few lines while an instance is being made, before the
    // instance's own callback can be set; they arrive here.
    csoundSetDefaultMessageCallback(&CsoundSession::onMessage);
  });
  // The session is Csound's host data, which is how onMessage finds its way back here.
  csound_ = csoundCreate(this);
  if (csound_ != nullptr) csoundSetMessageCallback(csound_, &CsoundSession::onMessage);
}

CsoundSession::~CsoundSession() {
  if (csound_ != nullptr) {
    // Cleanup closes the output file and prints the closing summary; Csound
    // only allows it after a successful start.
    if (started_) csoundCleanup(csound_);
    csoundDestroy(csound_);
  }
  std::lock_guard lock(printing_);
  // A last line with no newline yet still reaches the log on destruction.
  if (!partLine_.empty() && log_ != nullptr) log_->add(std::move(partLine_));
}

void CsoundSession::onMessage(CSOUND* csound, int, const char* format, va_list args) {
  auto* session = csound != nullptr ? static_cast<CsoundSession*>(csoundGetHostData(csound)) : nullptr;
  if (session == nullptr || format == nullptr) return;
  session->printed(formatted(format, args));
}

void CsoundSession::printed(std::string_view text) {
  std::lock_guard lock(printing_);
  for (const char c : text) {
    if (c != '\n') {
      partLine_ += c;
      continue;
    }
    // Only the newest kMostStepLines lines are kept, so a long failing step reports its end.
    if (stepLines_.size() == kMostStepLines) stepLines_.erase(stepLines_.begin());
    stepLines_.push_back(partLine_);
    // The moved-from string is cleared because its contents after a move are unspecified.
    if (log_ != nullptr) log_->add(std::move(partLine_));
    partLine_.clear();
  }
}

void CsoundSession::beginStep() {
  std::lock_guard lock(printing_);
  stepLines_.clear();
}

bool CsoundSession::endStep(bool ok) {
  if (ok) return true;
  std::lock_guard lock(printing_);
  failure_.clear();
  for (const std::string& line : stepLines_)
    if (!isBlankLine(line)) failure_.push_back(line);
  if (!isBlankLine(partLine_)) failure_.push_back(partLine_);
  // A failed step thus always leaves at least one line to show.
  if (failure_.empty()) failure_.push_back("Csound gave no reason.");
  return false;
}

bool CsoundSession::setOption(const std::string& option) {
  beginStep();
  return endStep(csound_ != nullptr && csoundSetOption(csound_, option.c_str()) == CSOUND_SUCCESS);
}

void CsoundSession::keepSoundInHost() {
  if (csound_ != nullptr) csoundSetHostImplementedAudioIO(csound_, 1, 0);
}

bool CsoundSession::compileOrchestra(const std::string& text) {
  beginStep();
  return endStep(csound_ != nullptr && diverted([&] { return csoundCompileOrc(csound_, text.c_str()); }) == CSOUND_SUCCESS);
}

bool CsoundSession::readScore(const std::string& text) {
  beginStep();
  return endStep(csound_ != nullptr && diverted([&] { return csoundReadScore(csound_, text.c_str()); }) == CSOUND_SUCCESS);
}

bool CsoundSession::start() {
  beginStep();
  started_ = csound_ != nullptr && diverted([&] { return csoundStart(csound_); }) == CSOUND_SUCCESS;
  return endStep(started_);
}

int CsoundSession::diverted(const std::function<int()>& call) {
  TerminalDiversion diversion;
  const int result = call();
  printed(diversion.stop());
  return result;
}

CsoundSession::Step CsoundSession::perform() {
  // Without a successful start no step is opened, so failure() still holds whatever an earlier
  // failing step left.
  if (!started_) return Step::Failed;
  beginStep();
  const int result = csoundPerformKsmps(csound_);
  // A positive result is taken as the end of the score and a negative one as an error; only the
  // error becomes a failure report.
  if (result == 0) return Step::Performed;
  if (result > 0) return Step::Finished;
  endStep(false);
  return Step::Failed;
}

const double* CsoundSession::block() const { return csoundGetSpout(csound_); }
unsigned CsoundSession::blockFrames() const { return csoundGetKsmps(csound_); }
unsigned CsoundSession::channels() const { return csoundGetNchnls(csound_); }
double CsoundSession::sampleRate() const { return csoundGetSr(csound_); }
double CsoundSession::fullScale() const { return csoundGet0dBFS(csound_); }
double CsoundSession::scoreTime() const { return csoundGetScoreTime(csound_); }

void CsoundSession::sendScoreLine(const std::string& line) {
  if (csound_ != nullptr) csoundInputMessage(csound_, line.c_str());
}

}  // namespace quaverly::csound
