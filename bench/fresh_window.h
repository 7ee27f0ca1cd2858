#pragma once
// Figures only a fresh process shows: the editor window started in a process
// of its own opens a score for the first time (time and peak memory), takes
// one note, opens the score again and takes one more note. The benchmark
// program starts itself once per run in that mode and reads the figures back.
#include <map>
#include <string>
#include <vector>

namespace quaverly::bench {

struct FreshWindowRun {
  double openSeconds = 0;    // the first Open, until the grid is painted
  double appendSeconds = 0;  // the first note after it, until the grid is painted
  double reopenSeconds = 0;  // a second Open of the same file
  // Peak resident memory, in bytes, after each step.
  double startedBytes = 0, openedBytes = 0, appendedBytes = 0, reopenedBytes = 0, endBytes = 0;
  // Bytes the history holds at the end: the score the second Open replaced, kept for Undo.
  double historyBytes = 0;
};

// The option that makes the program a fresh window run.
inline constexpr const char* kFreshWindowOption = "--fresh-window=";

// Runs the window on `file` in this process and prints one line of figures.
int runFreshWindow(const std::string& file);

// Starts this program `runs` times in that mode on the score of `notes` notes.
std::vector<FreshWindowRun> measureFreshWindow(long notes, int runs);

}  // namespace quaverly::bench
