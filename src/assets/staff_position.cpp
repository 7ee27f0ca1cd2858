#include "assets/staff_position.h"

#include <algorithm>

namespace quaverly::assets {
namespace {

constexpr int kFirstNoteIndex = 1;
constexpr int kLastNoteIndex = 88;
constexpr int kIndexOfC0 = 4;
constexpr int kFirstUpperStaffIndex = 40;  // "C 3", on the first ledger line below the upper staff

// The letter a pitch class is written with (C = 0 .. B = 6), and its sign.
// Black keys take the sharp of the letter below, except D# and A#, which are
// written as the flat of the letter above.
struct Spelling {
  int letter;
  Accidental accidental;
};
constexpr std::array<Spelling, 12> kSpellings{{
    {0, Accidental::None},   // C
    {0, Accidental::Sharp},  // C#
    {1, Accidental::None},   // D
    {2, Accidental::Flat},   // D# as E flat
    {2, Accidental::None},   // E
    {3, Accidental::None},   // F
    {3, Accidental::Sharp},  // F#
    {4, Accidental::None},   // G
    {4, Accidental::Sharp},  // G#
    {5, Accidental::None},   // A
    {6, Accidental::Flat},   // A# as B flat
    {6, Accidental::None},   // B
}};

// A diatonic step count from C 0 and the row of one reference step per staff.
int diatonicStep(int letter, int octave) { return letter + 7 * octave; }
const int kUpperReferenceStep = diatonicStep(0, 3);  // C 3
constexpr int kUpperReferenceRow = 75;
const int kLowerReferenceStep = diatonicStep(5, 2);  // A 2
constexpr int kLowerReferenceRow = 99;

OctaveMark octaveMarkFor(int noteIndex) {
  if (noteIndex <= 3) return OctaveMark::TwoOctavesUpBelow;
  if (noteIndex <= 15) return OctaveMark::OctaveUpBelow;
  if (noteIndex <= 65) return OctaveMark::None;
  if (noteIndex <= 77) return OctaveMark::OctaveDownAbove;
  return OctaveMark::TwoOctavesDownAbove;
}

int octaveShift(OctaveMark mark) {
  switch (mark) {
    case OctaveMark::TwoOctavesUpBelow: return 2;
    case OctaveMark::OctaveUpBelow: return 1;
    case OctaveMark::OctaveDownAbove: return -1;
    case OctaveMark::TwoOctavesDownAbove: return -2;
    case OctaveMark::None: return 0;
  }
  return 0;
}

// Ledger lines run from the staff outwards, one per line position, up to the
// head's own row when it sits on a line or the line just inside it when it sits
// in a space.
std::vector<int> ledgerLinesFor(int y, const std::array<int, 5>& staffLines) {
  std::vector<int> rows;
  for (int row = staffLines.front() - kStaffSpace; row >= y; row -= kStaffSpace) rows.push_back(row);
  for (int row = staffLines.back() + kStaffSpace; row <= y; row += kStaffSpace) rows.push_back(row);
  return rows;
}

}  // namespace

StaffNote staffNoteFor(int noteIndex) {
  noteIndex = std::clamp(noteIndex, kFirstNoteIndex, kLastNoteIndex);
  const int semitonesFromC0 = noteIndex - kIndexOfC0;
  // Floor division, so that the three keys below C 0 land in octave -1.
  const int octave = semitonesFromC0 >= 0 ? semitonesFromC0 / 12 : (semitonesFromC0 - 11) / 12;
  const Spelling spelling = kSpellings[semitonesFromC0 - 12 * octave];

  StaffNote written;
  written.mark = octaveMarkFor(noteIndex);
  written.accidental = spelling.accidental;
  // The two B pictures that follow a B flat of the same position cancel it.
  if (noteIndex == 3 || noteIndex == 87) written.accidental = Accidental::Natural;

  const int step = diatonicStep(spelling.letter, octave + octaveShift(written.mark));
  written.staff = noteIndex >= kFirstUpperStaffIndex ? Staff::Upper : Staff::Lower;
  const bool upper = written.staff == Staff::Upper;
  written.y = upper ? kUpperReferenceRow - kStaffStep * (step - kUpperReferenceStep)
                    : kLowerReferenceRow - kStaffStep * (step - kLowerReferenceStep);
  written.stemUp = written.y >= (upper ? kUpperMiddleLine : kLowerMiddleLine);
  written.ledgerLines = ledgerLinesFor(written.y, upper ? kUpperStaffLines : kLowerStaffLines);
  return written;
}

}  // namespace quaverly::assets
