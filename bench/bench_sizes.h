#pragma once
// Registering one benchmark at several sizes. From 100,000 on every size runs
// kRepetitions times, so that the table gives a median and a spread.
#include <benchmark/benchmark.h>

#include <chrono>
#include <initializer_list>

namespace quaverly::bench {

constexpr int kRepetitions = 5;

struct SizeOptions {
  // The benchmark times itself (SetIterationTime), leaving its set-up and
  // tidying out of the figure.
  bool manualTime = false;
  // Each repetition runs exactly once: for a figure that only the first run
  // after a set-up shows.
  bool onePerRepetition = false;
};

inline void registerAtSizes(const char* name, void (*run)(benchmark::State&), std::initializer_list<long> sizes,
                            SizeOptions options = {}) {
  for (long size : sizes) {
    benchmark::internal::Benchmark* b = benchmark::RegisterBenchmark(name, run)->Arg(size)->Unit(benchmark::kMillisecond);
    if (options.manualTime) b->UseManualTime();
    if (options.onePerRepetition)
      b->Iterations(1)->Repetitions(kRepetitions);
    else if (size >= 100000)
      b->Repetitions(kRepetitions);
  }
}

// Times one piece of an iteration.
class Stopwatch {
 public:
  Stopwatch() : start_(std::chrono::steady_clock::now()) {}
  double seconds() const { return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count(); }

 private:
  std::chrono::steady_clock::time_point start_;
};

// Runs `register` once, before main, from a file's static initialisation.
struct Registration {
  explicit Registration(void (*registerAll)()) { registerAll(); }
};

}  // namespace quaverly::bench
