#pragma once
// Registering one benchmark at several sizes. From 100,000 on every size runs
// kRepetitions times, so that the table gives a median and a spread.
#include <benchmark/benchmark.h>

#include <time.h>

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

// Times one piece of an iteration: its real time, and the CPU time the whole
// process spent meanwhile (helper threads, such as those Qt paints with, too).
class Stopwatch {
 public:
  Stopwatch() : start_(std::chrono::steady_clock::now()), cpuStart_(processCpuSeconds()) {}
  double seconds() const { return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count(); }
  double cpuSeconds() const { return processCpuSeconds() - cpuStart_; }

 private:
  static double processCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
  }
  std::chrono::steady_clock::time_point start_;
  double cpuStart_;
};

// The counter that carries the CPU time of the pieces a benchmark times itself.
inline constexpr const char* kPieceCpuCounter = "piece_cpu";

// Sums the CPU time of manually timed pieces and hands it to the benchmark,
// per iteration, when it goes.
class PieceCpu {
 public:
  explicit PieceCpu(benchmark::State& state) : state_(state) {}
  ~PieceCpu() { state_.counters[kPieceCpuCounter] = benchmark::Counter(seconds_, benchmark::Counter::kAvgIterations); }
  void add(const Stopwatch& watch) { seconds_ += watch.cpuSeconds(); }

 private:
  benchmark::State& state_;
  double seconds_ = 0;
};

// Runs `register` once, before main, from a file's static initialisation.
struct Registration {
  explicit Registration(void (*registerAll)()) { registerAll(); }
};

}  // namespace quaverly::bench
