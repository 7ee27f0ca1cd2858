/*
 * Makes and reads track tab captions, each a prefix followed by a number.
 */
#include "core/track_caption.h"

#include <cmath>
#include <limits>

#include "core/number_text.h"

namespace quaverly {

std::string trackCaption(int trackNumber) { return kTrackCaptionPrefix + std::to_string(trackNumber); }

std::string_view trackNumberText(std::string_view caption) {
  // Skips the prefix by length without comparing it; a caption no longer than the prefix gives
  // empty text.
  return caption.size() > kTrackCaptionPrefix.size() ? caption.substr(kTrackCaptionPrefix.size())
                                                     : std::string_view{};
}

int trackNumberFromCaption(std::string_view caption) {
  const double value = roundHalfEven(readNumber(trackNumberText(caption)));
  // Negatives, NaN and values beyond int give 0, so the cast stays in range; "Track 12.5" reads
  // 12.
  if (!(value >= 0) || value > std::numeric_limits<int>::max()) return 0;
  return static_cast<int>(value);
}

}  // namespace quaverly
