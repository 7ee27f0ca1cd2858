/*
 * Opens a generated score in a forked child, so the memory figure is that child process's peak
 * alone. The child sends two longs through a pipe, its peak resident size and the column count
 * (each track's columns less one), then exits. The parent reads, waits, and prints.
 */
#include "peak_memory.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>

#include "bench_support.h"

namespace quaverly::bench {

void printPeakMemory(long notes) {
  const std::string path = scoreFile(notes).string();
  int fds[2];
  if (pipe(fds) != 0) return;
  const pid_t child = fork();
  if (child == 0) {
    close(fds[0]);
    long result[2] = {0, 0};
    {
      BenchForm bf;
      Form1& form = bf.form();
      bf.answerFileDialog(path);
      form.Command14_Click();
      long columns = 0;
      for (const TrackList::Track& track : form.tracks.inTabOrder()) columns += track.grid.Cols() - 1;
      result[1] = columns;
      rusage usage{};
      getrusage(RUSAGE_SELF, &usage);
      result[0] = usage.ru_maxrss;  // kilobytes
    }
    (void)!write(fds[1], result, sizeof result);
    _exit(0);
  }
  close(fds[1]);
  long result[2] = {0, 0};
  // A short read, as when the child dies first, leaves got false and prints nothing.
  const bool got = read(fds[0], result, sizeof result) == static_cast<ssize_t>(sizeof result);
  close(fds[0]);
  waitpid(child, nullptr, 0);
  if (got)
    std::printf("\npeak memory opening %ld notes (%ld columns built): %.1f MB\n", notes, result[1], result[0] / 1024.0);
}

}  // namespace quaverly::bench
