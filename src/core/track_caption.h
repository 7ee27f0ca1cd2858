#pragma once
// A track's tab reads "Track " followed by its number.
#include <string>
#include <string_view>

namespace quaverly {

inline const std::string kTrackCaptionPrefix = "Track ";

std::string trackCaption(int trackNumber);

// The number that follows "Track " in a caption, read as a decimal whole
// number, however many digits it has; 0 when none can be read.
int trackNumberFromCaption(std::string_view caption);

// The text that follows "Track " (the instrument text of the score file).
std::string_view trackNumberText(std::string_view caption);

}  // namespace quaverly
