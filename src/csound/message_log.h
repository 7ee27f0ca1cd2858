#pragma once
// Csound's messages, kept for the "Csound output" window. Csound prints from
// whichever thread runs it; the lines are gathered here under a lock, the
// oldest dropped beyond a limit, and each new one handed to a listener.
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

namespace quaverly::csound {

class MessageLog {
 public:
  using Listener = std::function<void(const std::string& line)>;

  explicit MessageLog(std::size_t mostLines = 20000) : mostLines_(mostLines) {}

  void add(std::string line);
  // The lines kept, oldest first.
  std::vector<std::string> lines() const;
  void clear();

  // Called with every line added from now on, on the thread that adds it,
  // while the log is locked (so it must not call back into the log).
  // Replaces the listener before; an empty one stops listening.
  void setListener(Listener listener);

 private:
  mutable std::mutex mutex_;
  std::deque<std::string> lines_;
  std::size_t mostLines_;
  Listener listener_;
};

}  // namespace quaverly::csound
