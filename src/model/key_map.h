#pragma once
// The key map of the keyboard picture: which key lies under a position given
// in twips of the picture's area (X to the right, Y down from its top-left).
// Above Y = 1005 lie the black keys and the upper strips of the white keys;
// from 1005 down only the white keys.
#include <span>

namespace quaverly {

enum class KeyZone { Upper, Lower };
constexpr float kLowerZoneTop = 1005;  // twips
constexpr float kKeyboardHeight = 1575;  // twips: the height of the keyboard area

// One key's range of X within a zone. The first range of a zone is open to the
// left and the last open to the right (low or high is then +-infinity).
struct KeyRange {
  int key;  // note index 1..88
  double low;
  bool lowIncluded;
  double high;
  bool highIncluded;
};

// The ranges of a zone, left to right, without overlap.
std::span<const KeyRange> keyRanges(KeyZone zone);

KeyZone zoneAt(float y);

// The key at a position; every position gives a key, also one outside the area.
int keyAt(float x, float y);

}  // namespace quaverly
