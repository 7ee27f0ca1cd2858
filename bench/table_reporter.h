#pragma once
// Collects every benchmark run and prints one table: operation, size, time,
// ratio to the floor measured on the same sizes in the same run, and the
// growth from 10,000 to 100,000.
#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

namespace quaverly::bench {

class TableReporter : public benchmark::ConsoleReporter {
 public:
  // `floors` maps an operation to the floor it is compared with.
  explicit TableReporter(std::map<std::string, std::string> floors) : floors_(std::move(floors)) {}

  void ReportRuns(const std::vector<Run>& runs) override;
  void printTable() const;

 private:
  struct Key {
    std::string operation;
    long size;
    bool operator<(const Key& o) const { return operation != o.operation ? operation < o.operation : size < o.size; }
  };
  std::map<Key, double> seconds_;  // per iteration
  std::vector<std::string> order_;
  std::map<std::string, std::string> floors_;
};

}  // namespace quaverly::bench
