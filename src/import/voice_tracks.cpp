#include "import/voice_tracks.h"

#include <functional>
#include <queue>
#include <set>
#include <utility>

#include "scoreformat/score_tables.h"

namespace quaverly {

std::vector<int> voicesOf(const std::vector<NoteSpan>& spans) {
  std::vector<int> voices;
  voices.reserve(spans.size());
  using Busy = std::pair<double, int>;  // until when, which voice
  std::priority_queue<Busy, std::vector<Busy>, std::greater<>> busy;
  std::set<int> free;
  int count = 0;
  for (const NoteSpan& span : spans) {
    // Times that differ by less than the shortest gap the score reader sees are the same time.
    while (!busy.empty() && busy.top().first <= span.start + kNoGap) {
      free.insert(busy.top().second);
      busy.pop();
    }
    int voice;
    if (free.empty()) {
      voice = count++;
    } else {
      voice = *free.begin();
      free.erase(free.begin());
    }
    voices.push_back(voice);
    busy.emplace(span.end, voice);
  }
  return voices;
}

}  // namespace quaverly
