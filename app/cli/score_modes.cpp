#include "cli/score_modes.h"

#include <ostream>

#include "scorefile/windowless_score.h"

namespace quaverly::cli {

namespace {

int refused(const ModeCall& call, const std::string& message) {
  call.err << oneLine(message) << '\n';
  return kExitRefused;
}

}  // namespace

int convertScore(const ModeCall& call) {
  WindowlessScore score;
  if (const std::string refusal = score.open(localPath(call.value)); !refusal.empty()) return refused(call, refusal);
  if (const std::string refusal = score.save(localPath(call.option(QStringLiteral("output")))); !refusal.empty())
    return refused(call, refusal);
  return kExitOk;
}

}  // namespace quaverly::cli
