// Where each pitch is written on the grand staff.
#include "assets/staff_position.h"

#include <gtest/gtest.h>

#include <vector>

namespace quaverly::assets {
namespace {

struct Placement {
  int noteIndex;
  const char* name;
  Staff staff;
  int y;
  Accidental accidental;
  OctaveMark mark;
  bool stemUp;
  std::vector<int> ledgerLines;
};

constexpr auto Up = Staff::Upper;
constexpr auto Low = Staff::Lower;
constexpr auto None = Accidental::None;
constexpr auto Sharp = Accidental::Sharp;
constexpr auto Flat = Accidental::Flat;
constexpr auto Natural = Accidental::Natural;
constexpr auto NoMark = OctaveMark::None;

const std::vector<Placement> kPlacements = {
    // The reference pitches of the two staves.
    {40, "C 3", Up, 75, None, NoMark, true, {75}},
    {39, "B 2", Low, 95, None, NoMark, false, {}},
    {37, "A 2", Low, 99, None, NoMark, false, {}},
    // Lines and spaces of the upper staff; the stem turns at the middle line.
    {42, "D 3", Up, 71, None, NoMark, true, {}},
    {44, "E 3", Up, 67, None, NoMark, true, {}},
    {51, "B 3", Up, 51, None, NoMark, true, {}},
    {52, "C 4", Up, 47, None, NoMark, false, {}},
    {57, "F 4", Up, 35, None, NoMark, false, {}},
    {61, "A 4", Up, 27, None, NoMark, false, {27}},
    {64, "C 5", Up, 19, None, NoMark, false, {27, 19}},
    // Lines and spaces of the lower staff.
    {30, "D 2", Low, 115, None, NoMark, true, {}},
    {32, "E 2", Low, 111, None, NoMark, false, {}},
    {23, "G 1", Low, 131, None, NoMark, true, {}},
    {16, "C 1", Low, 147, None, NoMark, true, {139, 147}},
    // Black keys: sharps of the letter below, D# and A# as flats of the letter above.
    {41, "C# 3", Up, 75, Sharp, NoMark, true, {75}},
    {43, "D# 3", Up, 67, Flat, NoMark, true, {}},
    {46, "F# 3", Up, 63, Sharp, NoMark, true, {}},
    {48, "G# 3", Up, 59, Sharp, NoMark, true, {}},
    {38, "A# 2", Low, 95, Flat, NoMark, false, {}},
    {65, "C# 5", Up, 19, Sharp, NoMark, false, {27, 19}},
    // Octave marks at both ends of the keyboard, and the two naturals.
    {1, "A -1", Low, 127, None, OctaveMark::TwoOctavesUpBelow, true, {}},
    {2, "A# -1", Low, 123, Flat, OctaveMark::TwoOctavesUpBelow, true, {}},
    {3, "B -1", Low, 123, Natural, OctaveMark::TwoOctavesUpBelow, true, {}},
    {4, "C 0", Low, 147, None, OctaveMark::OctaveUpBelow, true, {139, 147}},
    {15, "B 0", Low, 123, None, OctaveMark::OctaveUpBelow, true, {}},
    {66, "D 5", Up, 43, None, OctaveMark::OctaveDownAbove, false, {}},
    {77, "C# 6", Up, 19, Sharp, OctaveMark::OctaveDownAbove, false, {27, 19}},
    {78, "D 6", Up, 43, None, OctaveMark::TwoOctavesDownAbove, false, {}},
    {86, "A# 6", Up, 23, Flat, OctaveMark::TwoOctavesDownAbove, false, {27}},
    {87, "B 6", Up, 23, Natural, OctaveMark::TwoOctavesDownAbove, false, {27}},
    {88, "C 7", Up, 19, None, OctaveMark::TwoOctavesDownAbove, false, {27, 19}},
};

TEST(StaffPosition, PlacesEachPitchOnItsLineOrSpace) {
  for (const Placement& expected : kPlacements) {
    SCOPED_TRACE(expected.name);
    const StaffNote written = staffNoteFor(expected.noteIndex);
    EXPECT_EQ(written.staff, expected.staff);
    EXPECT_EQ(written.y, expected.y);
    EXPECT_EQ(written.accidental, expected.accidental);
    EXPECT_EQ(written.mark, expected.mark);
    EXPECT_EQ(written.stemUp, expected.stemUp);
    EXPECT_EQ(written.ledgerLines, expected.ledgerLines);
  }
}

TEST(StaffPosition, EveryHeadStaysWithinTwoLedgerLinesOfItsStaff) {
  for (int index = 1; index <= 88; ++index) {
    SCOPED_TRACE(index);
    const StaffNote written = staffNoteFor(index);
    const bool upper = written.staff == Staff::Upper;
    const int top = upper ? kUpperStaffLines.front() : kLowerStaffLines.front();
    const int bottom = upper ? kUpperStaffLines.back() : kLowerStaffLines.back();
    EXPECT_GE(written.y, top - 2 * kStaffSpace);
    EXPECT_LE(written.y, bottom + 2 * kStaffSpace);
    EXPECT_EQ((written.y - top) % kStaffStep, 0);
    EXPECT_LE(written.ledgerLines.size(), 2u);
  }
}

TEST(StaffPosition, NeighbouringWhiteKeysAreOneStepApart) {
  // Within a stretch without octave marks and on one staff, the white keys
  // climb one line or space each.
  const int whiteKeys[] = {40, 42, 44, 45, 47, 49, 51, 52, 54, 56, 57, 59, 61, 63, 64};
  for (std::size_t i = 1; i < std::size(whiteKeys); ++i)
    EXPECT_EQ(staffNoteFor(whiteKeys[i - 1]).y - staffNoteFor(whiteKeys[i]).y, kStaffStep) << whiteKeys[i];
}

}  // namespace
}  // namespace quaverly::assets
