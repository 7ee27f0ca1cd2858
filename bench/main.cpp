// Runs every benchmark, then the window in fresh processes, and prints one
// table of figures against their floors and one of the goals.
//
//   quaverly_bench [benchmark options] [--fresh-runs=N]
//
// --fresh-runs sets how often the window is started afresh for each of the
// large scores (5 unless told; 0 leaves those figures out).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "bench_sizes.h"
#include "fresh_window.h"
#include "goals.h"
#include "table_reporter.h"

namespace {

// Takes "--name=value" out of the arguments; nothing when it is not there.
const char* takeOption(int& argc, char** argv, const char* prefix) {
  const std::size_t n = std::strlen(prefix);
  for (int i = 1; i < argc; ++i) {
    if (std::strncmp(argv[i], prefix, n) != 0) continue;
    const char* value = argv[i] + n;
    for (int j = i; j + 1 < argc; ++j) argv[j] = argv[j + 1];
    --argc;
    return value;
  }
  return nullptr;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace quaverly::bench;
  const char* platform = std::getenv("QT_QPA_PLATFORM");
  if (!platform || !*platform) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  const char* freshFile = takeOption(argc, argv, kFreshWindowOption);
  const char* freshRunsText = takeOption(argc, argv, "--fresh-runs=");
  QApplication app(argc, argv);
  if (freshFile) return runFreshWindow(freshFile);

  const int freshRuns = freshRunsText ? std::atoi(freshRunsText) : kRepetitions;
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  TableReporter reporter({
      {"parse", "floor_line_scan"},
      {"open", "floor_line_scan"},
      {"window_open", "floor_line_scan"},
      {"save", "floor_safe_replace"},
      {"save_text_only", "floor_plain_write"},
      {"floor_safe_replace", "floor_plain_write"},
      {"cli_json", "open"},
      {"cli_convert", "open"},
      {"program_json", "open"},
      {"program_convert", "open"},
  });
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.printTable();

  FreshWindowFigures fresh;
  if (freshRuns > 0) {
    std::printf("\nThe window in fresh processes (%d runs each)...\n", freshRuns);
    for (long notes : {100000L, 1000000L}) fresh[notes] = measureFreshWindow(notes, freshRuns);
  }
  printGoals(reporter, fresh);
  benchmark::Shutdown();
  return 0;
}
