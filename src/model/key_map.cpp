// The key map: one table of X ranges per zone, looked up by binary search.
#include "model/key_map.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace quaverly {

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr bool kIn = true;    // the bound belongs to the range
constexpr bool kOut = false;  // the bound belongs to the neighbour

// Upper zone: black keys and the upper strips of the white keys. Where two
// neighbours leave a point unclaimed, or both claim it, the black key takes
// it: 179 < X < 180 is "A# -1", X = 750 is "C# 0", X = 5955 is "F# 3" and
// X = 10635 is "F# 6".
constexpr KeyRange kUpperZone[] = {
    {1, -kInf, kOut, 179, kIn},  // "A -1"
    {2, 179, kOut, 330, kIn},  // "A# -1"
    {3, 330, kOut, 465, kIn},  // "B -1"
    {4, 465, kOut, 600, kOut},  // "C 0"
    {5, 600, kIn, 750, kIn},  // "C# 0"
    {6, 750, kOut, 840, kOut},  // "D 0"
    {7, 840, kIn, 990, kOut},  // "D# 0"
    {8, 990, kIn, 1140, kOut},  // "E 0"
    {9, 1140, kIn, 1275, kOut},  // "F 0"
    {10, 1275, kIn, 1425, kOut},  // "F# 0"
    {11, 1425, kIn, 1500, kOut},  // "G 0"
    {12, 1500, kIn, 1650, kIn},  // "G# 0"
    {13, 1650, kOut, 1740, kOut},  // "A 0"
    {14, 1740, kIn, 1890, kIn},  // "A# 0"
    {15, 1890, kOut, 2040, kOut},  // "B 0"
    {16, 2040, kIn, 2160, kIn},  // "C 1"
    {17, 2160, kOut, 2310, kIn},  // "C# 1"
    {18, 2310, kOut, 2415, kOut},  // "D 1"
    {19, 2415, kIn, 2550, kOut},  // "D# 1"
    {20, 2550, kIn, 2685, kIn},  // "E 1"
    {21, 2685, kOut, 2835, kOut},  // "F 1"
    {22, 2835, kIn, 2985, kOut},  // "F# 1"
    {23, 2985, kIn, 3060, kIn},  // "G 1"
    {24, 3060, kOut, 3210, kIn},  // "G# 1"
    {25, 3210, kOut, 3300, kIn},  // "A 1"
    {26, 3300, kOut, 3450, kOut},  // "A# 1"
    {27, 3450, kIn, 3585, kIn},  // "B 1"
    {28, 3585, kOut, 3720, kIn},  // "C 2"
    {29, 3720, kOut, 3870, kOut},  // "C# 2"
    {30, 3870, kIn, 3960, kIn},  // "D 2"
    {31, 3960, kOut, 4110, kIn},  // "D# 2"
    {32, 4110, kOut, 4260, kOut},  // "E 2"
    {33, 4260, kIn, 4380, kIn},  // "F 2"
    {34, 4380, kOut, 4530, kIn},  // "F# 2"
    {35, 4530, kOut, 4620, kIn},  // "G 2"
    {36, 4620, kOut, 4770, kIn},  // "G# 2"
    {37, 4770, kOut, 4860, kIn},  // "A 2"
    {38, 4860, kOut, 5150, kIn},  // "A# 2"
    {39, 5150, kOut, 5160, kOut},  // "B 2"
    {40, 5160, kIn, 5295, kOut},  // "C 3"
    {41, 5295, kIn, 5415, kIn},  // "C# 3"
    {42, 5415, kOut, 5520, kOut},  // "D 3"
    {43, 5520, kIn, 5670, kIn},  // "D# 3"
    {44, 5670, kOut, 5805, kIn},  // "E 3"
    {45, 5805, kOut, 5955, kOut},  // "F 3"
    {46, 5955, kIn, 6105, kOut},  // "F# 3"
    {47, 6105, kIn, 6195, kIn},  // "G 3"
    {48, 6195, kOut, 6330, kIn},  // "G# 3"
    {49, 6330, kOut, 6420, kOut},  // "A 3"
    {50, 6420, kIn, 6555, kIn},  // "A# 3"
    {51, 6555, kOut, 6705, kOut},  // "B 3"
    {52, 6705, kIn, 6855, kOut},  // "C 4"
    {53, 6855, kIn, 7005, kOut},  // "C# 4"
    {54, 7005, kIn, 7095, kOut},  // "D 4"
    {55, 7095, kIn, 7245, kOut},  // "D# 4"
    {56, 7245, kIn, 7365, kIn},  // "E 4"
    {57, 7365, kOut, 7500, kIn},  // "F 4"
    {58, 7500, kOut, 7665, kOut},  // "F# 4"
    {59, 7665, kIn, 7740, kIn},  // "G 4"
    {60, 7740, kOut, 7905, kOut},  // "G# 4"
    {61, 7905, kIn, 7980, kIn},  // "A 4"
    {62, 7980, kOut, 8130, kIn},  // "A# 4"
    {63, 8130, kOut, 8265, kIn},  // "B 4"
    {64, 8265, kOut, 8400, kIn},  // "C 5"
    {65, 8400, kOut, 8565, kOut},  // "C# 5"
    {66, 8565, kIn, 8640, kIn},  // "D 5"
    {67, 8640, kOut, 8790, kIn},  // "D# 5"
    {68, 8790, kOut, 8940, kOut},  // "E 5"
    {69, 8940, kIn, 9075, kOut},  // "F 5"
    {70, 9075, kIn, 9225, kOut},  // "F# 5"
    {71, 9225, kIn, 9300, kIn},  // "G 5"
    {72, 9300, kOut, 9465, kOut},  // "G# 5"
    {73, 9465, kIn, 9540, kIn},  // "A 5"
    {74, 9540, kOut, 9690, kIn},  // "A# 5"
    {75, 9690, kOut, 9825, kIn},  // "B 5"
    {76, 9825, kOut, 9975, kOut},  // "C 6"
    {77, 9975, kIn, 10125, kIn},  // "C# 6"
    {78, 10125, kOut, 10200, kIn},  // "D 6"
    {79, 10200, kOut, 10350, kIn},  // "D# 6"
    {80, 10350, kOut, 10485, kIn},  // "E 6"
    {81, 10485, kOut, 10635, kOut},  // "F 6"
    {82, 10635, kIn, 10785, kIn},  // "F# 6"
    {83, 10785, kOut, 10875, kIn},  // "G 6"
    {84, 10875, kOut, 11040, kOut},  // "G# 6"
    {85, 11040, kIn, 11115, kOut},  // "A 6"
    {86, 11115, kIn, 11265, kOut},  // "A# 6"
    {87, 11265, kIn, 11370, kIn},  // "B 6"
    {88, 11370, kOut, kInf, kOut},  // "C 7"
};

// Lower zone: the white keys only.
constexpr KeyRange kLowerZone[] = {
    {1, -kInf, kOut, 240, kIn},  // "A -1"
    {3, 240, kOut, 465, kIn},  // "B -1"
    {4, 465, kOut, 690, kIn},  // "C 0"
    {6, 690, kOut, 900, kIn},  // "D 0"
    {8, 900, kOut, 1140, kOut},  // "E 0"
    {9, 1140, kIn, 1365, kOut},  // "F 0"
    {11, 1365, kIn, 1575, kIn},  // "G 0"
    {13, 1575, kOut, 1800, kIn},  // "A 0"
    {15, 1800, kOut, 2040, kOut},  // "B 0"
    {16, 2040, kIn, 2250, kIn},  // "C 1"
    {18, 2250, kOut, 2460, kIn},  // "D 1"
    {20, 2460, kOut, 2685, kIn},  // "E 1"
    {21, 2685, kOut, 2910, kIn},  // "F 1"
    {23, 2910, kOut, 3135, kIn},  // "G 1"
    {25, 3135, kOut, 3375, kOut},  // "A 1"
    {27, 3375, kIn, 3585, kIn},  // "B 1"
    {28, 3585, kOut, 3810, kIn},  // "C 2"
    {30, 3810, kOut, 4035, kOut},  // "D 2"
    {32, 4035, kIn, 4260, kOut},  // "E 2"
    {33, 4260, kIn, 4470, kIn},  // "F 2"
    {35, 4470, kOut, 4695, kIn},  // "G 2"
    {37, 4695, kOut, 4930, kIn},  // "A 2"
    {39, 4930, kOut, 5160, kOut},  // "B 2"
    {40, 5160, kIn, 5370, kIn},  // "C 3"
    {42, 5370, kOut, 5580, kIn},  // "D 3"
    {44, 5580, kOut, 5805, kIn},  // "E 3"
    {45, 5805, kOut, 6045, kIn},  // "F 3"
    {47, 6045, kOut, 6270, kIn},  // "G 3"
    {49, 6270, kOut, 6480, kIn},  // "A 3"
    {51, 6480, kOut, 6705, kOut},  // "B 3"
    {52, 6705, kIn, 6930, kIn},  // "C 4"
    {54, 6930, kOut, 7155, kIn},  // "D 4"
    {56, 7155, kOut, 7365, kIn},  // "E 4"
    {57, 7365, kOut, 7590, kIn},  // "F 4"
    {59, 7590, kOut, 7815, kIn},  // "G 4"
    {61, 7815, kOut, 8055, kIn},  // "A 4"
    {63, 8055, kOut, 8265, kIn},  // "B 4"
    {64, 8265, kOut, 8490, kIn},  // "C 5"
    {66, 8490, kOut, 8715, kOut},  // "D 5"
    {68, 8715, kIn, 8940, kOut},  // "E 5"
    {69, 8940, kIn, 9165, kIn},  // "F 5"
    {71, 9165, kOut, 9375, kIn},  // "G 5"
    {73, 9375, kOut, 9600, kIn},  // "A 5"
    {75, 9600, kOut, 9825, kIn},  // "B 5"
    {76, 9825, kOut, 10065, kIn},  // "C 6"
    {78, 10065, kOut, 10275, kOut},  // "D 6"
    {80, 10275, kIn, 10485, kIn},  // "E 6"
    {81, 10485, kOut, 10725, kOut},  // "F 6"
    {83, 10725, kIn, 10950, kOut},  // "G 6"
    {85, 10950, kIn, 11160, kIn},  // "A 6"
    {87, 11160, kOut, 11370, kIn},  // "B 6"
    {88, 11370, kOut, kInf, kOut},  // "C 7"
};

bool liesLeftOf(const KeyRange& range, double x) {
  return range.highIncluded ? x > range.high : x >= range.high;
}

}  // namespace

std::span<const KeyRange> keyRanges(KeyZone zone) {
  if (zone == KeyZone::Upper) return kUpperZone;
  return kLowerZone;
}

KeyZone zoneAt(float y) { return y < kLowerZoneTop ? KeyZone::Upper : KeyZone::Lower; }

int keyAt(float x, float y) {
  // A position that is no number (a view's fault) reads like an unset one.
  const double at = std::isnan(x) ? 0.0 : x;
  const std::span<const KeyRange> ranges = keyRanges(std::isnan(y) ? KeyZone::Upper : zoneAt(y));
  // The ranges cover the line without gaps, so the first one that does not
  // lie wholly left of X holds it; the last range is open to the right.
  const auto it = std::partition_point(ranges.begin(), ranges.end(),
                                       [at](const KeyRange& r) { return liesLeftOf(r, at); });
  return it == ranges.end() ? ranges.back().key : it->key;
}

}  // namespace quaverly
