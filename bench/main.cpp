// Runs every benchmark and prints one table of figures against their floors.
#include <benchmark/benchmark.h>

#include <cstdio>

#include "peak_memory.h"
#include "table_reporter.h"

#ifdef QUAVERLY_BENCH_WINDOW
#include <QApplication>
#include <cstdlib>
#endif

int main(int argc, char** argv) {
#ifdef QUAVERLY_BENCH_WINDOW
  const char* platform = std::getenv("QT_QPA_PLATFORM");
  if (!platform || !*platform) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication app(argc, argv);
#endif
  benchmark::Initialize(&argc, argv);
  quaverly::bench::TableReporter reporter({
      {"parse", "floor_line_scan"},
      {"open", "floor_line_scan"},
      {"window_open", "floor_line_scan"},
      {"save", "floor_plain_write"},
      {"save_text_only", "floor_plain_write"},
      {"floor_durable_write", "floor_plain_write"},
  });
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.printTable();
  quaverly::bench::printPeakMemory(100000);
  benchmark::Shutdown();
  return 0;
}
