/*
 * Runs Csound's score sorter on a score text through two temporary files. sortScore writes the
 * score into one file and creates a Csound instance whose host data is a MessageLog filled by
 * collectMessage. It sorts into the second file, destroys the instance, then reads the output back
 * under a size limit. The process-wide initialisation runs once, before the first instance is
 * created.
 */
#include "import/csound_sorter.h"

#include <csound/csound.h>

#include <cstdarg>
#include <cstdio>
#include <memory>
#include <mutex>

namespace quaverly {

namespace {

struct MessageLog {
  std::string text;
  bool listening = true;  // Csound's closing report on destruction is not about the score
};

// A message longer than the 1024-byte buffer is cut to 1023 characters. vsnprintf returns the full
// length, hence the min. A negative result appends nothing, and args is copied so it is left
// unconsumed.
void collectMessage(CSOUND* csound, int /*attributes*/, const char* format, va_list args) {
  auto* log = static_cast<MessageLog*>(csoundGetHostData(csound));
  if (!log || !log->listening || !format) return;
  char buffer[1024];
  va_list copy;
  va_copy(copy, args);
  const int n = std::vsnprintf(buffer, sizeof buffer, format, copy);
  va_end(copy);
  if (n > 0) log->text.append(buffer, std::min<std::size_t>(static_cast<std::size_t>(n), sizeof buffer - 1));
}

// Csound installs signal handlers and an exit hook unless told not to, once
// for the whole process; the program keeps its own.
void initialiseCsoundOnce() {
  // std::call_once makes the initialisation run once even when several threads sort at the same
  // time.
  static std::once_flag once;
  std::call_once(once, [] { csoundInitialize(CSOUNDINIT_NO_SIGNAL_HANDLER | CSOUNDINIT_NO_ATEXIT); });
}

struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

struct CsoundDestroyer {
  void operator()(CSOUND* csound) const { csoundDestroy(csound); }
};

// Lines of Csound's messages without its colour codes' empty pieces and
// trailing blanks.
std::string tidyMessages(const std::string& raw) {
  // For example, "  WARNING: x  " followed by an empty line becomes "WARNING: x". Leading and
  // trailing blanks are cut, and empty or blank lines are dropped.
  std::string out;
  std::size_t start = 0;
  while (start < raw.size()) {
    std::size_t end = raw.find('\n', start);
    if (end == std::string::npos) end = raw.size();
    std::string line = raw.substr(start, end - start);
    while (!line.empty() && (line.back() == ' ' || line.back() == '\t' || line.back() == '\r')) line.pop_back();
    std::size_t first = line.find_first_not_of(" \t");
    if (first != std::string::npos) {
      if (!out.empty()) out += '\n';
      out += line.substr(first);
    }
    // Skips past the newline; on the last piece end equals size, which ends the loop.
    start = end + 1;
  }
  return out;
}

// ok stays false and output stays empty; messages holds the reason.
SorterRun failed(std::string why) {
  SorterRun run;
  run.messages = std::move(why);
  return run;
}

}  // namespace

SorterRun sortScore(std::string_view score, const std::string& includeFolder, SorterLimits limits) {
  initialiseCsoundOnce();
  File in(std::tmpfile());
  File out(std::tmpfile());
  if (!in || !out) return failed("no temporary file could be made for Csound's sorter");
  if (!score.empty() && std::fwrite(score.data(), 1, score.size(), in.get()) != score.size())
    return failed("the score could not be handed to Csound's sorter");
  // The sorter needs the score to end with a line end.
  if (score.empty() || score.back() != '\n') std::fputc('\n', in.get());
  // Rewinds so the sorter reads from the start of the text just written.
  std::rewind(in.get());

  MessageLog log;
  int result = 0;
  {
    // The instance is created inside this block so that it is destroyed before the output is read.
    // Its host data points at log, which outlives the block.
    std::unique_ptr<CSOUND, CsoundDestroyer> csound(csoundCreate(&log));
    if (!csound) return failed("Csound could not be started");
    csoundSetMessageCallback(csound.get(), collectMessage);
    if (!includeFolder.empty()) {
      const std::string option = "--env:INCDIR+=" + includeFolder;
      csoundSetOption(csound.get(), option.c_str());
    }
    result = csoundScoreSort(csound.get(), in.get(), out.get());
    // listening is cleared before the unique_ptr destroys the instance at the end of the block, so
    // Csound's closing report is dropped.
    log.listening = false;
  }

  SorterRun run;
  run.messages = tidyMessages(log.text);
  // The output is still read back when the sort failed.
  run.ok = result == 0;
  // Flushes and seeks to the end so that ftell gives the output size.
  if (std::fflush(out.get()) != 0 || std::fseek(out.get(), 0, SEEK_END) != 0) return failed("Csound's sorted score could not be read");
  const long size = std::ftell(out.get());
  if (size < 0) return failed("Csound's sorted score could not be read");
  if (static_cast<unsigned long>(size) > limits.mostOutputBytes) {
    run.ok = false;
    // With the default limit, 256 << 20 shifted right by 20 prints as "256 MB".
    run.messages = "the score expands to more than " + std::to_string(limits.mostOutputBytes >> 20) +
                   " MB of notes, more than the import takes";
    return run;
  }
  run.output.resize(static_cast<std::size_t>(size));
  std::rewind(out.get());
  // A size of 0 skips fread and leaves the output empty.
  if (size > 0 && std::fread(run.output.data(), 1, run.output.size(), out.get()) != run.output.size())
    return failed("Csound's sorted score could not be read");
  return run;
}

}  // namespace quaverly
