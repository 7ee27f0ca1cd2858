#pragma once
// Where a pitch sits on the grand staff of the note pictures. Pure arithmetic
// in picture pixels (y counted down from the top of the slice); the painters
// turn it into drawing.
#include <array>
#include <vector>

#include "model/controls/picture.h"

namespace quaverly::assets {

inline constexpr int kStaffPictureHeight = kStaffSliceHeight;
inline constexpr int kStaffStep = 4;  // one line or space
inline constexpr int kStaffSpace = 2 * kStaffStep;
inline constexpr std::array<int, 5> kUpperStaffLines{35, 43, 51, 59, 67};
inline constexpr std::array<int, 5> kLowerStaffLines{99, 107, 115, 123, 131};
inline constexpr int kUpperMiddleLine = 51;
inline constexpr int kLowerMiddleLine = 115;

enum class Staff { Upper, Lower };
enum class Accidental { None, Sharp, Flat, Natural };
// The octave mark that keeps a head near its staff: the head is drawn that many
// octaves away from its pitch and the lettering says so.
enum class OctaveMark { None, OctaveUpBelow, TwoOctavesUpBelow, OctaveDownAbove, TwoOctavesDownAbove };

struct StaffNote {
  Staff staff = Staff::Upper;
  int y = 0;  // the row of the line the head sits on, or the row between two lines for a space
  Accidental accidental = Accidental::None;
  OctaveMark mark = OctaveMark::None;
  bool stemUp = true;
  std::vector<int> ledgerLines;  // rows of the ledger lines the head needs
};

// The written note of a pitch, note index 1 ("A -1") to 88 ("C 7"). Indices
// outside that range give the placement of the nearest pitch.
StaffNote staffNoteFor(int noteIndex);

}  // namespace quaverly::assets
