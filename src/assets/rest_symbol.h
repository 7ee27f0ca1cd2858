#pragma once
#include "assets/music_font.h"

namespace quaverly::assets {

enum class RestType { Whole, Half, Quarter, Eighth, Sixteenth, ThirtySecond };

// The rest types of the picture lists, by their 1-based picture numbers:
// StaffRests runs thirty-second, half, quarter, eighth, sixteenth, whole; the rest
// button faces run whole to thirty-second.
RestType restOfStaffPicture(int number);
RestType restOfButtonFace(int number);

MusicSymbol restSymbol(RestType rest);

}  // namespace quaverly::assets
