#pragma once
// Csound's parsers print a few complaints straight to standard output (an
// orchestra with a character its lexer does not know, for one) instead of
// through the message callback. While a diversion is alive, whatever the
// process writes to standard output and standard error goes to a temporary
// file instead, to be handed on as Csound's messages. Diversions take turns.
#include <cstdio>
#include <mutex>
#include <string>

namespace quaverly::csound {

class TerminalDiversion {
 public:
  TerminalDiversion();
  ~TerminalDiversion();
  TerminalDiversion(const TerminalDiversion&) = delete;
  TerminalDiversion& operator=(const TerminalDiversion&) = delete;

  // Ends the diversion and returns what was written meanwhile.
  std::string stop();

 private:
  std::unique_lock<std::mutex> turn_;
  std::FILE* file_ = nullptr;
  int savedOut_ = -1;
  int savedErr_ = -1;
  std::string text_;
};

}  // namespace quaverly::csound
