#pragma once
// The three kinds of column a track grid holds, told apart by their texts.
#include <string_view>

#include "model/controls/grid.h"

namespace quaverly {

enum class ColumnKind { Clef, Rest, Note };

// True when a frequency text marks a rest: the whole text reads as a number
// that rounds (halves to even) to -1. A text that is no number, or one that
// lies beyond the 16-bit range, is a pitched note's.
bool readsAsRest(std::string_view frequencyText);

// The Clef by its name, a rest by its frequency, every other column a note.
ColumnKind columnKind(const Grid& grid, int col);

}  // namespace quaverly
