#pragma once
// The six note values, whole to thirty-second, and everything the program
// draws or counts by them: a note or rest of a value lasts its beats and
// takes its column width; the palette shows it with its two faces; the rest
// of that value has its own note index and staff picture.
#include <array>
#include <cstddef>

namespace quaverly {

enum class NoteDuration { Whole, Half, Quarter, Eighth, Sixteenth, ThirtySecond };

struct NoteValue {
  NoteDuration duration;
  int noteType;        // 1 whole .. 6 thirty-second: the element of the staff pictures of notes
  double beats;        // a quarter note lasts one beat
  int columnWidth;     // twips: the width of the value's pictures plus a margin, for notes and rests alike
  int unselectedFace;  // the palette faces in their list, which keeps them in its own order
  int selectedFace;
  int restIndex;    // the rest's note index: 89 "1 R" .. 94 "1/32 R"
  int restPicture;  // the rest's staff slice in its list, which keeps its own order too
};

// Whole to thirty-second, the order of the palette and of the rest buttons.
inline constexpr std::array<NoteValue, 6> kNoteValues{{
    {NoteDuration::Whole, 1, 4, 727, 3, 4, 89, 6},
    {NoteDuration::Half, 2, 2, 547, 5, 6, 90, 2},
    {NoteDuration::Quarter, 3, 1, 412, 9, 10, 91, 3},
    {NoteDuration::Eighth, 4, 0.5, 412, 11, 12, 92, 4},
    {NoteDuration::Sixteenth, 5, 0.25, 412, 1, 2, 93, 5},
    {NoteDuration::ThirtySecond, 6, 0.125, 412, 7, 8, 94, 1},
}};

constexpr const NoteValue& noteValue(NoteDuration duration) {
  return kNoteValues[static_cast<std::size_t>(duration)];
}

// The value a note of this length is drawn as: the shortest value that
// lasts at least as long, and the whole for anything longer.
constexpr const NoteValue& noteValueForLength(double length) {
  for (auto it = kNoteValues.rbegin(); it != kNoteValues.rend(); ++it)
    if (length <= it->beats) return *it;
  return kNoteValues.front();
}

}  // namespace quaverly
