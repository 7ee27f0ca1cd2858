/*
 * Runs one fresh-window measurement in this process and, on the other side, starts the program
 * repeatedly in that mode and reads the figures back. The child prints nine numbers on one line in
 * a fixed order, and the parent scans exactly nine in the same order, so both sides must change
 * together. The child reports a failure on stderr, which the parent discards, and exits with 1;
 * the parent then leaves that run out.
 */
#include "fresh_window.h"

#include <unistd.h>

#include <cstdio>
#include <filesystem>

#include "bench_sizes.h"
#include "bench_support.h"
#include "window_support.h"

namespace quaverly::bench {

int runFreshWindow(const std::string& file) {
  FreshWindowRun run;
  {
    BenchWindow window;
    // Read after the window is up and before any score is opened, so it is the baseline for the
    // later figures.
    run.startedBytes = static_cast<double>(peakMemoryBytes());
    MainWindow& form = window.form();

    bool painted = true;
    // Each timed step includes the settling of the window, so the time counts the paint. settle()
    // is written first so it runs even after an earlier failure, and painted stays false once any
    // step fails to paint.
    auto timed = [&](auto&& step) {
      const Stopwatch watch;
      step();
      painted = window.settle() && painted;
      return watch.seconds();
    };
    auto appendNote = [&] {
      if (Grid* grid = form.tracks.selectedGrid()) form.putColumn(*grid, 40, 40);
    };
    run.openSeconds = timed([&] { form.openFile(file); });
    // A failed open leaves fileName unchanged, so comparing it with the file detects the failure.
    if (form.fileName != file) {
      std::fprintf(stderr, "the score %s did not open\n", file.c_str());
      return 1;
    }
    run.openedBytes = static_cast<double>(peakMemoryBytes());
    run.appendSeconds = timed(appendNote);
    run.appendedBytes = static_cast<double>(peakMemoryBytes());
    run.reopenSeconds = timed([&] { form.openFile(file); });
    run.reopenedBytes = static_cast<double>(peakMemoryBytes());
    // This second note is not timed; only the peak memory after it is kept.
    timed(appendNote);
    run.endBytes = static_cast<double>(peakMemoryBytes());
    if (!painted) {
      std::fprintf(stderr, "the grid of %s was not painted after each step\n", file.c_str());
      return 1;
    }
    // The history is cleared last, because nothing measured afterwards may depend on it. The
    // figure is the drop in bytes in use that the clearing causes.
    const double withHistory = bytesInUse();
    form.history.clear();
    run.historyBytes = withHistory - bytesInUse();
  }
  std::printf("%.9f %.9f %.9f %.0f %.0f %.0f %.0f %.0f %.0f\n", run.openSeconds, run.appendSeconds, run.reopenSeconds,
              run.startedBytes, run.openedBytes, run.appendedBytes, run.reopenedBytes, run.endBytes, run.historyBytes);
  return 0;
}

std::vector<FreshWindowRun> measureFreshWindow(long notes, int runs) {
  std::vector<FreshWindowRun> out;
  // The program finds its own path through /proc, so it can start itself again.
  const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
  // The desktop's chatter on stderr says nothing about the figures.
  const std::string command =
      "'" + self + "' " + kFreshWindowOption + "'" + scoreFile(notes).string() + "' 2>/dev/null";
  for (int i = 0; i < runs; ++i) {
    std::fflush(stdout);
    FILE* child = ::popen(command.c_str(), "r");
    // If the pipe cannot be started, the loop stops and fewer runs come back.
    if (!child) break;
    FreshWindowRun run;
    const int read = std::fscanf(child, "%lf %lf %lf %lf %lf %lf %lf %lf %lf", &run.openSeconds, &run.appendSeconds,
                                 &run.reopenSeconds, &run.startedBytes, &run.openedBytes, &run.appendedBytes,
                                 &run.reopenedBytes, &run.endBytes, &run.historyBytes);
    const int status = ::pclose(child);
    // A run counts only if all nine values were read and the child exited with status 0. The
    // result may hold fewer than `runs` entries, or none.
    if (read == 9 && status == 0)
      out.push_back(run);
    else
      std::printf("a fresh window run on %ld notes failed\n", notes);
  }
  return out;
}

}  // namespace quaverly::bench
