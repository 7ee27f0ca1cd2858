#include "table_reporter.h"

#include <algorithm>
#include <cstdio>

namespace quaverly::bench {

namespace {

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

}  // namespace

void TableReporter::ReportRuns(const std::vector<Run>& runs) {
  ConsoleReporter::ReportRuns(runs);
  for (const Run& run : runs) {
    if (run.error_occurred || run.run_type != Run::RT_Iteration) continue;
    // Names are "operation/size".
    const std::string name = run.benchmark_name();
    const auto slash = name.find('/');
    const std::string op = name.substr(0, slash);
    const long size = slash == std::string::npos ? 0 : std::atol(name.c_str() + slash + 1);
    const double seconds = run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
    seconds_[{op, size}] = seconds;
    if (std::find(order_.begin(), order_.end(), op) == order_.end()) order_.push_back(op);
  }
}

void TableReporter::printTable() const {
  std::printf("\n%-28s %9s %12s %10s %10s\n", "operation", "size", "time", "vs floor", "10k->100k");
  std::printf("%.*s\n", 73, "--------------------------------------------------------------------------------");
  for (const std::string& op : order_) {
    for (const auto& [key, seconds] : seconds_) {
      if (key.operation != op) continue;
      std::string ratio = "-";
      if (auto f = floors_.find(op); f != floors_.end()) {
        if (auto fs = seconds_.find({f->second, key.size}); fs != seconds_.end() && fs->second > 0) {
          char buf[32];
          std::snprintf(buf, sizeof buf, "%.2fx", seconds / fs->second);
          ratio = buf;
        }
      }
      std::string growth = "";
      if (key.size == 100000) {
        if (auto small = seconds_.find({op, 10000}); small != seconds_.end() && small->second > 0) {
          char buf[32];
          std::snprintf(buf, sizeof buf, "%.1fx", seconds / small->second);
          growth = buf;
        }
      }
      std::printf("%-28s %9ld %12s %10s %10s\n", op.c_str(), key.size, humanTime(seconds).c_str(), ratio.c_str(),
                  growth.c_str());
    }
  }
}

}  // namespace quaverly::bench
