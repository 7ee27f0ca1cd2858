#pragma once
// The fixed vocabulary of a track: 88 pitches and six rests, addressed by a
// note index (1..88 pitches "A -1".."C 7", 89..94 rests, -1 the Clef).
#include <array>
#include <cstdint>
#include <string>

namespace quaverly {

constexpr int kClefIndex = -1;
constexpr int kFirstPitch = 1;
constexpr int kLastPitch = 88;
constexpr int kFirstRest = 89;
constexpr int kLastRest = 94;
constexpr int kLastName = 98;

// Indices 1..98 are used; element 0 is unused so that indices read as they are.
using NoteNames = std::array<std::string, kLastName + 1>;
using NoteFreqs = std::array<double, kLastPitch + 1>;

// Fills names 1..94 and frequencies 1..88, leaving 95..98 empty; running it
// again leaves the same contents.
void fillNoteTable(NoteNames& noteNames, NoteFreqs& noteFreqs);

struct NoteTable {
  NoteNames names;
  NoteFreqs freqs{};
};

// The table, filled once.
const NoteTable& noteTable();

inline bool isPitch(int index) { return index >= kFirstPitch && index <= kLastPitch; }
inline bool isRest(int index) { return index >= kFirstRest && index <= kLastRest; }

}  // namespace quaverly
