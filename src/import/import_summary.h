#pragma once
// The one message an import ends with: "N notes in M tracks; K statements
// skipped (x f-tables, y named instruments, ...)", then which tracks hold
// which instrument.
#include <cstddef>
#include <string>
#include <vector>

#include "import/sorted_score.h"

namespace quaverly {

struct TrackOrigin;

std::string importSummary(std::size_t notes, const std::vector<TrackOrigin>& origins, const SkippedStatements& skipped);

}  // namespace quaverly
