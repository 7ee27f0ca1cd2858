#pragma once
// Ctrl-C, SIGTERM and SIGHUP, turned into a flag that a long task of the
// command line polls, so that it stops at its next step and cleans up (a
// half-written file removed, an older one left as it was) instead of dying
// in the middle of a write. A second signal ends the program as usual, in
// case the task does not reach its next step.
namespace quaverly::cli {

class InterruptLatch {
 public:
  InterruptLatch();
  ~InterruptLatch();
  InterruptLatch(const InterruptLatch&) = delete;
  InterruptLatch& operator=(const InterruptLatch&) = delete;

  bool raised() const;
  // The exit status a shell expects of a program ended by the signal: 128 + its number.
  int exitStatus() const;
};

}  // namespace quaverly::cli
