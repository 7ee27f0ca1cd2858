/*
 * Redirects standard output and error to a temporary file for the life of a diversion, one
 * diversion at a time, then restores both and returns what was written.
 */
#include "csound/terminal_diversion.h"

#include <unistd.h>

#include <iostream>

namespace quaverly::csound {

namespace {

// One mutex for all diversions; the constructor locks it through turn_ and stop() releases it.
std::mutex& turns() {
  static std::mutex mutex;
  return mutex;
}

void flushAll() {
  std::cout.flush();
  std::cerr.flush();
  std::fflush(stdout);
  std::fflush(stderr);
}

}  // namespace

TerminalDiversion::TerminalDiversion() : turn_(turns()), file_(std::tmpfile()) {
  if (file_ == nullptr) return;
  // Flushed first so output buffered before the diversion reaches the terminal, not the file.
  flushAll();
  savedOut_ = ::dup(STDOUT_FILENO);
  savedErr_ = ::dup(STDERR_FILENO);
  ::dup2(::fileno(file_), STDOUT_FILENO);
  ::dup2(::fileno(file_), STDERR_FILENO);
}

TerminalDiversion::~TerminalDiversion() {
  stop();
  if (file_ != nullptr) std::fclose(file_);
}

std::string TerminalDiversion::stop() {
  // After the first stop both saved descriptors are -1, so a second stop returns the same text.
  if (savedOut_ < 0 && savedErr_ < 0) return text_;
  flushAll();
  for (auto [saved, fd] : {std::pair{&savedOut_, STDOUT_FILENO}, std::pair{&savedErr_, STDERR_FILENO}}) {
    if (*saved < 0) continue;
    ::dup2(*saved, fd);
    ::close(*saved);
    *saved = -1;
  }
  // Read from the start, as writes left the position at the end.
  std::rewind(file_);
  for (int c; (c = std::fgetc(file_)) != EOF;) text_.push_back(static_cast<char>(c));
  // Unlocking lets the next diversion begin.
  if (turn_.owns_lock()) turn_.unlock();
  return text_;
}

}  // namespace quaverly::csound
