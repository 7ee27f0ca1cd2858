// The slices of the grand staff, read back pixel by pixel: lines, heads,
// stems, ledger lines, accidentals and octave marks where the geometry puts them.
#include <gtest/gtest.h>

#include <vector>

#include "assets/staff_position.h"
#include "image_probe.h"

namespace quaverly::assets {
namespace {

using probe::anyDark;
using probe::isDark;
using probe::longestDarkRun;
using probe::pictureImage;

constexpr int kQuarter = 3;

std::vector<int> staffLineRows() {
  std::vector<int> rows(kUpperStaffLines.begin(), kUpperStaffLines.end());
  rows.insert(rows.end(), kLowerStaffLines.begin(), kLowerStaffLines.end());
  return rows;
}

bool isStaffLineRow(int y) {
  for (int row : staffLineRows())
    if (row == y) return true;
  return false;
}

std::vector<Picture> everyStaffSlice() {
  std::vector<Picture> slices{staffNotePicture(0, 1)};
  for (int element = 1; element <= 6; ++element)
    for (int number = 1; number <= 88; ++number) slices.push_back(staffNotePicture(element, number));
  for (int number = 1; number <= 6; ++number) slices.push_back(listPicture(PictureList::StaffRests, number));
  return slices;
}

// The columns where a head on a slice of the short note types stands: the
// middle stretch, clear of the accidental before it and the flags after it.
constexpr int kHeadLeft = 9, kHeadRight = 18;

TEST(StaffSlices, StaffLinesRunEdgeToEdgeOnAPaleYellowGround) {
  const QRgb paleYellow = qRgb(254, 251, 226);
  for (const Picture& slice : everyStaffSlice()) {
    SCOPED_TRACE(testing::Message() << int(slice.list) << "/" << int(slice.element) << "/" << slice.number);
    const QImage image = pictureImage(slice);
    ASSERT_EQ(image.height(), kStaffPictureHeight);
    for (int y : staffLineRows()) EXPECT_EQ(longestDarkRun(image, y), image.width()) << "row " << y;
    // The bottom row carries nothing but ground, so neighbouring columns meet
    // on the same colour.
    for (int x = 0; x < image.width(); ++x)
      EXPECT_EQ(image.pixel(x, kStaffPictureHeight - 1), paleYellow) << "column " << x;
  }
}

TEST(StaffSlices, GroundBetweenTheLinesIsPaleYellow) {
  // "C 4" sits in the upper staff; the lower staff's spaces stay bare.
  const QImage image = pictureImage(staffNotePicture(kQuarter, 52));
  for (int y : {103, 111, 119, 127})
    for (int x = 0; x < image.width(); ++x) EXPECT_EQ(image.pixel(x, y), qRgb(254, 251, 226));
}

struct HeadCase {
  int noteIndex;
  const char* name;
  int y;
  bool stemUp;
};

// Pitches without accidentals or octave marks, on both staves, lines and spaces.
const HeadCase kHeads[] = {
    {52, "C 4", 47, false}, {40, "C 3", 75, true},  {51, "B 3", 51, true},   {59, "G 4", 31, false},
    {64, "C 5", 19, false}, {39, "B 2", 95, false}, {37, "A 2", 99, false},  {30, "D 2", 115, true},
    {32, "E 2", 111, false}, {16, "C 1", 147, true}, {42, "D 3", 71, true},
};

TEST(StaffSlices, HeadSitsAtItsPitchWithTheStemOnTheRightSide) {
  for (const HeadCase& note : kHeads) {
    SCOPED_TRACE(note.name);
    const QImage image = pictureImage(staffNotePicture(kQuarter, note.noteIndex));
    // A filled head is most of a staff space tall and wider than the stem.
    for (int y : {note.y - 2, note.y, note.y + 2}) {
      EXPECT_GE(longestDarkRun(image, y, kHeadLeft, kHeadRight), 6);
    }
    for (int y : {note.y - 6, note.y + 6}) {
      EXPECT_LE(longestDarkRun(image, y, kHeadLeft, kHeadRight), 2);
    }

    // The stem: a dark column through the rows beyond the head on one side only.
    auto stemRows = [&](int direction) {
      int rows = 0;
      for (int step = 8; step <= 24; ++step) {
        const int y = note.y + direction * step;
        if (!isStaffLineRow(y) && anyDark(image, QRect(kHeadLeft - 2, y, kHeadRight - kHeadLeft + 5, 1))) ++rows;
      }
      return rows;
    };
    EXPECT_GT(note.stemUp ? stemRows(-1) : stemRows(1), 10);
    EXPECT_EQ(note.stemUp ? stemRows(1) : stemRows(-1), 0);
  }
}

TEST(StaffSlices, OpenHeadsForWholeAndHalfNotesFilledForTheRest) {
  // "C 4" in a space: the middle of an open head shows the ground.
  for (int element = 1; element <= 6; ++element) {
    SCOPED_TRACE(element);
    const QImage image = pictureImage(staffNotePicture(element, 52));
    const QRect ink = probe::inkBounds(image.copy(0, 44, image.width(), 7));  // rows 44..50: the head alone
    const QPoint centre = ink.center() + QPoint(0, 44);
    EXPECT_EQ(isDark(image, centre.x(), 47), element >= 3);
  }
}

TEST(StaffSlices, WholeNotesHaveNoStem) {
  const QImage image = pictureImage(staffNotePicture(1, 52));
  for (int y = 20; y <= 75; ++y) {
    const bool besideTheHead = y >= 42 && y <= 52;
    if (!besideTheHead && !isStaffLineRow(y)) {
      EXPECT_EQ(longestDarkRun(image, y), 0) << "row " << y;
    }
  }
}

TEST(StaffSlices, LedgerLinesOnlyWhereTheHeadLeavesItsStaff) {
  struct LedgerCase {
    int noteIndex;
    std::vector<int> ledgerRows, bareRows;
  };
  const LedgerCase cases[] = {
      {40, {75}, {83}},             // "C 3": the first ledger line below the upper staff
      {64, {27, 19}, {11}},         // "C 5": two above
      {16, {139, 147}, {155}},      // "C 1": two below the lower staff
      {39, {}, {91}},               // "B 2" in the space above the lower staff: none
      {52, {}, {27, 75, 91, 139}},  // "C 4" inside the staff: none
  };
  for (const LedgerCase& c : cases) {
    SCOPED_TRACE(c.noteIndex);
    const QImage image = pictureImage(staffNotePicture(kQuarter, c.noteIndex));
    for (int y : c.ledgerRows) {
      // Wider than the head, but not edge to edge like a staff line.
      EXPECT_GE(longestDarkRun(image, y), 13) << "row " << y;
      EXPECT_FALSE(isDark(image, 0, y) || isDark(image, image.width() - 1, y)) << "row " << y;
    }
    for (int y : c.bareRows) EXPECT_LE(longestDarkRun(image, y), 2) << "row " << y;
  }
}

TEST(StaffSlices, AccidentalStandsLeftOfTheHeadOfEveryBlackKeyAndTheTwoNaturals) {
  for (int index = 1; index <= 88; ++index) {
    SCOPED_TRACE(index);
    const StaffNote written = staffNoteFor(index);
    const QImage image = pictureImage(staffNotePicture(kQuarter, index));
    bool inkBeforeHead = false;
    for (int y = written.y - 10; y <= written.y + 10; ++y)
      if (!isStaffLineRow(y) && anyDark(image, QRect(0, y, 5, 1))) inkBeforeHead = true;
    EXPECT_EQ(inkBeforeHead, written.accidental != Accidental::None);
  }
}

TEST(StaffSlices, OctaveMarksAboveTheHighKeysAndBelowTheLowOnes) {
  for (int index = 1; index <= 88; ++index) {
    SCOPED_TRACE(index);
    for (int element : {1, kQuarter, 6}) {
      const QImage image = pictureImage(staffNotePicture(element, index));
      EXPECT_EQ(anyDark(image, QRect(0, 0, image.width(), 8)), index >= 66) << "element " << element;
      EXPECT_EQ(anyDark(image, QRect(0, 158, image.width(), kStaffPictureHeight - 158)), index <= 15)
          << "element " << element;
    }
  }
}

TEST(StaffSlices, FlagsMakeTheShortTypesWider) {
  // Same pitch, stem up: none right of the quarter's stem, more with every flag.
  int previousInk = -1;
  for (int element = kQuarter; element <= 6; ++element) {
    const QImage image = pictureImage(staffNotePicture(element, 40));
    int ink = 0;
    for (int y = 30; y < 70; ++y)
      for (int x = kHeadRight + 1; x < image.width(); ++x)
        if (!isStaffLineRow(y) && isDark(image, x, y)) ++ink;
    EXPECT_GT(ink, previousInk) << "element " << element;
    previousInk = ink;
  }
}

TEST(ClefSlice, JoinsTheStavesAtTheLeftEdgeAndCarriesBothClefs) {
  const QImage image = pictureImage(staffNotePicture(0, 1));
  for (int y = kUpperStaffLines.front(); y <= kLowerStaffLines.back(); ++y) EXPECT_TRUE(isDark(image, 0, y)) << y;
  EXPECT_FALSE(isDark(image, 0, kUpperStaffLines.front() - 2));
  // The treble clef reaches above and below the upper staff; the bass clef
  // stays on the lower one.
  EXPECT_TRUE(anyDark(image, QRect(2, 24, 39, 9)));
  EXPECT_TRUE(anyDark(image, QRect(2, 69, 39, 10)));
  EXPECT_TRUE(anyDark(image, QRect(2, 100, 39, 6)));
  EXPECT_FALSE(anyDark(image, QRect(2, 82, 39, 14)));
  EXPECT_FALSE(anyDark(image, QRect(2, 134, 39, kStaffPictureHeight - 134)));
}

TEST(RestSlices, TheRestStandsOnTheUpperStaffOnly) {
  for (int number = 1; number <= 6; ++number) {
    SCOPED_TRACE(number);
    const QImage image = pictureImage(listPicture(PictureList::StaffRests, number));
    bool onUpperStaff = false, elsewhere = false;
    for (int y = 0; y < image.height(); ++y) {
      if (isStaffLineRow(y)) continue;
      const bool ink = longestDarkRun(image, y) > 0;
      (y > kUpperStaffLines.front() && y < kUpperStaffLines.back() ? onUpperStaff : elsewhere) |= ink;
    }
    EXPECT_TRUE(onUpperStaff);
    EXPECT_FALSE(elsewhere);
  }
}

TEST(RestSlices, WholeRestHangsFromTheFourthLineAndHalfRestSitsOnTheMiddle) {
  const QImage whole = pictureImage(listPicture(PictureList::StaffRests, 6));
  const QImage half = pictureImage(listPicture(PictureList::StaffRests, 2));
  EXPECT_GE(longestDarkRun(whole, 45), 8);
  EXPECT_EQ(longestDarkRun(whole, 49), 0);
  EXPECT_GE(longestDarkRun(half, 49), 8);
  EXPECT_EQ(longestDarkRun(half, 45), 0);
}

}  // namespace
}  // namespace quaverly::assets
