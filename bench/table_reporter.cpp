/*
 * Gathers each benchmark repetition by operation and size while the console prints as usual, then
 * turns them into a table. The table shows median real time with spread, CPU time, ratio to a
 * named floor operation and growth from 10,000 to 100,000. ReportRuns must have seen the runs
 * before seconds, counter, ratioToFloor or printTable give anything.
 */
#include "table_reporter.h"

#include <algorithm>
#include <cstdio>

#include "bench_sizes.h"

namespace quaverly::bench {

// Uses the largest unit the value reaches, e.g. 0.0042 gives "4.20 ms"; under a microsecond it
// prints whole nanoseconds.
std::string humanTime(double s) {
  char buf[32];
  if (s >= 1)
    std::snprintf(buf, sizeof buf, "%.2f s", s);
  else if (s >= 1e-3)
    std::snprintf(buf, sizeof buf, "%.2f ms", s * 1e3);
  else if (s >= 1e-6)
    std::snprintf(buf, sizeof buf, "%.2f us", s * 1e6);
  else
    std::snprintf(buf, sizeof buf, "%.0f ns", s * 1e9);
  return buf;
}

// Sorts its own copy; an even count averages the middle two, so {3,1,4,2} gives median 2.5. Empty
// input returns the Spread untouched.
Spread spreadOf(std::vector<double> values) {
  Spread s;
  if (values.empty()) return s;
  std::sort(values.begin(), values.end());
  const std::size_t n = values.size();
  s.median = n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
  s.low = values.front();
  s.high = values.back();
  s.count = static_cast<int>(n);
  return s;
}

void TableReporter::ReportRuns(const std::vector<Run>& runs) {
  ConsoleReporter::ReportRuns(runs);
  for (const Run& run : runs) {
    // Failed runs and aggregate rows are skipped, so only single repetitions become samples.
    if (run.error_occurred || run.run_type != Run::RT_Iteration) continue;
    // Names are "operation/size", with "/manual_time" and the like behind.
    const std::string name = run.run_name.str();
    const auto slash = name.find('/');
    const std::string op = name.substr(0, slash);
    // "save/100000/manual_time" gives op "save" and size 100000, as atol stops at the next slash;
    // a name without a slash gets size 0.
    const long size = slash == std::string::npos ? 0 : std::atol(name.c_str() + slash + 1);
    // Converts the reported unit back to seconds, e.g. 4.2 in milliseconds over 1000 is 0.0042.
    const double multiplier = benchmark::GetTimeUnitMultiplier(run.time_unit);
    Samples& s = samples_[{op, size}];
    s.real.push_back(run.GetAdjustedRealTime() / multiplier);
    // A benchmark that times only a piece of each iteration gives that piece's CPU time in a counter, if at all.
    if (name.find("manual_time") == std::string::npos)
      s.cpu.push_back(run.GetAdjustedCPUTime() / multiplier);
    else if (const auto piece = run.counters.find(kPieceCpuCounter); piece != run.counters.end())
      s.cpu.push_back(piece->second.value);
    for (const auto& [counterName, counter] : run.counters) s.counters[counterName].push_back(counter.value);
    // Operations keep the order they were first seen in, which printTable follows.
    if (std::find(order_.begin(), order_.end(), op) == order_.end()) order_.push_back(op);
  }
}

std::optional<Spread> TableReporter::seconds(const std::string& operation, long size) const {
  const auto it = samples_.find({operation, size});
  if (it == samples_.end()) return std::nullopt;
  return spreadOf(it->second.real);
}

std::optional<Spread> TableReporter::counter(const std::string& operation, long size, const std::string& name) const {
  const auto it = samples_.find({operation, size});
  if (it == samples_.end()) return std::nullopt;
  const auto values = it->second.counters.find(name);
  if (values == it->second.counters.end()) return std::nullopt;
  return spreadOf(values->second);
}

// Median over median at the same size, e.g. 30 ms against a 20 ms floor gives 1.50x. There is none
// when no floor is named, either side is unmeasured at that size, or the floor's median is not
// above zero.
std::optional<double> TableReporter::ratioToFloor(const std::string& operation, long size) const {
  const auto f = floors_.find(operation);
  if (f == floors_.end()) return std::nullopt;
  const auto op = seconds(operation, size), floor = seconds(f->second, size);
  if (!op || !floor || floor->median <= 0) return std::nullopt;
  return op->median / floor->median;
}

void TableReporter::printTable() const {
  std::printf("\nReal time: the median over the repetitions (n), with the lowest and highest.\n");
  std::printf("%-22s %8s %11s %25s %11s %9s %9s\n", "operation", "size", "median", "spread (n)", "cpu", "vs floor",
              "10k->100k");
  std::printf("%.*s\n", 100, "----------------------------------------------------------------------------------------------------");
  for (const std::string& op : order_) {
    for (const auto& [key, samples] : samples_) {
      if (key.operation != op) continue;
      const Spread real = spreadOf(samples.real), cpu = spreadOf(samples.cpu);
      // The range is shown only when there is more than one repetition.
      char range[64] = "";
      if (real.count > 1)
        std::snprintf(range, sizeof range, "%s..%s (%d)", humanTime(real.low).c_str(), humanTime(real.high).c_str(),
                      real.count);
      std::string ratio = "-";
      if (const auto r = ratioToFloor(op, key.size)) {
        char buf[32];
        std::snprintf(buf, sizeof buf, "%.2fx", *r);
        ratio = buf;
      }
      std::string growth;
      // Only 100,000 rows get growth, e.g. 0.5 s over 0.05 s at 10,000 gives 10.0x.
      if (key.size == 100000) {
        if (const auto small = seconds(op, 10000); small && small->median > 0) {
          char buf[32];
          std::snprintf(buf, sizeof buf, "%.1fx", real.median / small->median);
          growth = buf;
        }
      }
      // Manual-time runs with no piece counter have no CPU samples and show "-".
      std::printf("%-22s %8ld %11s %25s %11s %9s %9s\n", op.c_str(), key.size, humanTime(real.median).c_str(), range,
                  samples.cpu.empty() ? "-" : humanTime(cpu.median).c_str(), ratio.c_str(), growth.c_str());
    }
  }
}

}  // namespace quaverly::bench
