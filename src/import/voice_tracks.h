#pragma once
// Overlapping notes of one instrument (chords, legato overlaps) cannot share
// a track, whose notes follow one another: they are spread over as few
// voices as keep every voice free of overlaps, each note in the lowest voice
// that is free when it starts, so a melody stays together in the first.
#include <vector>

namespace quaverly {

struct NoteSpan {
  double start = 0;
  double end = 0;
};

// The voice of each note, counted from 0; the spans must come in order of start.
std::vector<int> voicesOf(const std::vector<NoteSpan>& spans);

}  // namespace quaverly
