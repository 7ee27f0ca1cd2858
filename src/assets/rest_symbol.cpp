/*
 * Turns the 1-based picture numbers of the staff rest pictures and the rest button faces into rest
 * types, and rest types into font symbols. Both lists share one clamped lookup and differ only in
 * order.
 */
#include "assets/rest_symbol.h"

#include <algorithm>
#include <array>

namespace quaverly::assets {
namespace {

RestType restAt(const std::array<RestType, 6>& order, int number) {
  // Numbers outside 1..6 clamp to the ends: 0 gives the first entry and 9 the sixth, so staff
  // picture 9 is a whole rest.
  return order[std::clamp(number, 1, 6) - 1];
}

}  // namespace

RestType restOfStaffPicture(int number) {
  return restAt({RestType::ThirtySecond, RestType::Half, RestType::Quarter, RestType::Eighth,
                 RestType::Sixteenth, RestType::Whole},
                number);
}

RestType restOfButtonFace(int number) {
  return restAt({RestType::Whole, RestType::Half, RestType::Quarter, RestType::Eighth, RestType::Sixteenth,
                 RestType::ThirtySecond},
                number);
}

MusicSymbol restSymbol(RestType rest) {
  switch (rest) {
    case RestType::Whole: return MusicSymbol::WholeRest;
    case RestType::Half: return MusicSymbol::HalfRest;
    case RestType::Quarter: return MusicSymbol::QuarterRest;
    case RestType::Eighth: return MusicSymbol::EighthRest;
    case RestType::Sixteenth: return MusicSymbol::SixteenthRest;
    case RestType::ThirtySecond: return MusicSymbol::ThirtySecondRest;
  }
  // Reached only for a value outside the six enumerators.
  return MusicSymbol::QuarterRest;
}

}  // namespace quaverly::assets
