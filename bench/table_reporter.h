#pragma once
// Collects every benchmark run and prints one table: operation, size, the
// median time over the repetitions with its spread, the CPU time, the ratio
// to the floor measured on the same size in the same run, and the growth
// from 10,000 to 100,000.
#include <benchmark/benchmark.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace quaverly::bench {

// A figure over repetitions.
struct Spread {
  double median = 0, low = 0, high = 0;
  int count = 0;
};
Spread spreadOf(std::vector<double> values);
std::string humanTime(double seconds);

class TableReporter : public benchmark::ConsoleReporter {
 public:
  // `floors` maps an operation to the floor it is compared with.
  explicit TableReporter(std::map<std::string, std::string> floors) : floors_(std::move(floors)) {}

  void ReportRuns(const std::vector<Run>& runs) override;
  void printTable() const;

  // The real time of an operation at a size, over its repetitions; nothing when it did not run.
  std::optional<Spread> seconds(const std::string& operation, long size) const;
  // A counter an operation set (state.counters), over its repetitions.
  std::optional<Spread> counter(const std::string& operation, long size, const std::string& name) const;
  // Its ratio to its floor at the same size (medians).
  std::optional<double> ratioToFloor(const std::string& operation, long size) const;

 private:
  struct Key {
    std::string operation;
    long size;
    bool operator<(const Key& o) const { return operation != o.operation ? operation < o.operation : size < o.size; }
  };
  struct Samples {
    std::vector<double> real, cpu;  // seconds per iteration, one per repetition
    std::map<std::string, std::vector<double>> counters;
  };
  std::map<Key, Samples> samples_;
  std::vector<std::string> order_;
  std::map<std::string, std::string> floors_;
};

}  // namespace quaverly::bench
