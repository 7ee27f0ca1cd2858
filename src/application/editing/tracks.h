#pragma once
// Track numbering: which number Add Track gives the next track.
#include <functional>

namespace quaverly {

constexpr int kHighestTrackNumber = 32767;

// The number for a new track: lastTrack + 1, or the next free number above it
// when that one is in use; 0 when no number up to 32767 is free.
int nextTrackNumber(int lastTrack, const std::function<bool(int)>& inUse);

}  // namespace quaverly
