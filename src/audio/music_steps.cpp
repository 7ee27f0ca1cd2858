#include "audio/music_steps.h"

#include <algorithm>
#include <iterator>

namespace quaverly {
namespace {

template <typename Step>
bool attempt(Step step) {
  try {
    return step();
  } catch (...) {
    return false;
  }
}

}  // namespace

bool runMusicStart(MusicSteps& steps) {
  // A braced list is evaluated left to right, so the steps run in this order.
  const bool succeeded[] = {
      attempt([&] { return steps.createLoader(); }),
      attempt([&] { return steps.createPerformance(); }),
      attempt([&] { return steps.initPerformance(); }),
      attempt([&] { return steps.setPort(kDefaultMusicPort, 1); }),
      attempt([&] { return steps.setMasterAutoDownload(true); }),
  };
  return std::all_of(std::begin(succeeded), std::end(succeeded), [](bool ok) { return ok; });
}

}  // namespace quaverly
