#pragma once
// The goals the figures are held to, printed as one table: each row's
// figure, its goal, and "met" or "not met".
#include <map>
#include <vector>

#include "fresh_window.h"
#include "table_reporter.h"

namespace quaverly::bench {

// Fresh window runs by the number of notes opened.
using FreshWindowFigures = std::map<long, std::vector<FreshWindowRun>>;

void printGoals(const TableReporter& table, const FreshWindowFigures& fresh);

}  // namespace quaverly::bench
