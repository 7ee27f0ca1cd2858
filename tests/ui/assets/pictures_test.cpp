// Every picture list: sizes at any device pixel ratio, the cache, and what
// sets the faces apart from one another.
#include <gtest/gtest.h>

#include "image_probe.h"

namespace quaverly::assets {
namespace {

using probe::inkBounds;
using probe::isDark;
using probe::longestDarkRun;
using probe::pictureImage;

// Collects staff note pictures for elements 0 to 6, each numbered from 1 up to the count
// pictureCount gives for that element, then every number of the seven other lists, so the tests
// below cover every identity the counts allow.
std::vector<Picture> everyPicture() {
  std::vector<Picture> pictures;
  for (int element = 0; element <= 6; ++element)
    for (int number = 1; number <= pictureCount(PictureList::StaffNotes, element); ++number)
      pictures.push_back(staffNotePicture(element, number));
  for (PictureList list : {PictureList::PaletteFaces, PictureList::EntryModeFaces, PictureList::StaffRests, PictureList::RestFaces,
                           PictureList::Keyboard, PictureList::AmplitudeScale, PictureList::AboutArt})
    for (int number = 1; number <= pictureCount(list); ++number) pictures.push_back(listPicture(list, number));
  return pictures;
}

// For each ratio the pixmap keeps its logical size as its device independent size, while its
// device pixels are the logical size times the ratio; a 20x30 picture at 1.5, for example, must be
// 30x45 device pixels.
TEST(Pictures, EachHasItsLogicalSizeAtEveryRatio) {
  for (qreal ratio : {1.0, 1.5, 2.0}) {
    for (const Picture& picture : everyPicture()) {
      SCOPED_TRACE(testing::Message() << "ratio " << ratio << " list " << int(picture.list) << "/"
                                      << int(picture.element) << "/" << picture.number);
      const QPixmap pixmap = picturePixmap(picture, ratio);
      const PixelSize logical = picturePixelSize(picture);
      ASSERT_FALSE(pixmap.isNull());
      EXPECT_EQ(pixmap.deviceIndependentSize().toSize(), QSize(logical.width, logical.height));
      EXPECT_EQ(pixmap.devicePixelRatio(), ratio);
      EXPECT_EQ(pixmap.size(), (QSizeF(logical.width, logical.height) * ratio).toSize());
    }
  }
}

// A default Picture, staff note number 89, element 7, a fifth entry mode face and a ratio of zero
// must each give a null pixmap.
TEST(Pictures, NoPictureForAnEmptyOrUnknownIdentity) {
  EXPECT_TRUE(picturePixmap(Picture{}).isNull());
  EXPECT_TRUE(picturePixmap(staffNotePicture(3, 89)).isNull());
  EXPECT_TRUE(picturePixmap(staffNotePicture(7, 1)).isNull());
  EXPECT_TRUE(picturePixmap(listPicture(PictureList::EntryModeFaces, 5)).isNull());
  EXPECT_TRUE(picturePixmap(staffNotePicture(3, 40), 0).isNull());
}

// Equal cache keys show the same pixmap comes back for the same picture and ratio; a different
// ratio must give a distinct pixmap.
TEST(Pictures, RepeatedRequestsShareOnePixmapPerRatio) {
  const Picture picture = staffNotePicture(4, 60);
  EXPECT_EQ(picturePixmap(picture, 1).cacheKey(), picturePixmap(picture, 1).cacheKey());
  EXPECT_NE(picturePixmap(picture, 1).cacheKey(), picturePixmap(picture, 2).cacheKey());
}

TEST(Pictures, HighDensityDrawingKeepsTheGeometry) {
  // At twice the density a staff line is two device rows, at the same place.
  const QImage image = pictureImage(staffNotePicture(3, 52), 2);
  // Rows 70 and 71 at ratio 2 are the staff line of logical row 35; rows 69 and 78 must stay bare,
  // so the line is neither thickened nor shifted.
  for (int row : {70, 71}) EXPECT_EQ(longestDarkRun(image, row), image.width());
  EXPECT_EQ(longestDarkRun(image, 69), 0);
  EXPECT_EQ(longestDarkRun(image, 78), 0);
}

// Odd numbers are the unselected faces and even ones the selected, so pair p is numbers 2p+1 and
// 2p+2; equal ink bounds mean only the ground differs.
TEST(PaletteFaces, PairsShowOneNoteOnWhiteThenOnPaleYellow) {
  for (int pair = 0; pair < 6; ++pair) {
    SCOPED_TRACE(pair);
    const QImage unselected = pictureImage(listPicture(PictureList::PaletteFaces, 2 * pair + 1));
    const QImage selected = pictureImage(listPicture(PictureList::PaletteFaces, 2 * pair + 2));
    EXPECT_EQ(unselected.pixel(0, 0), qRgb(255, 255, 255));
    EXPECT_EQ(selected.pixel(0, 0), qRgb(254, 251, 226));
    EXPECT_FALSE(inkBounds(unselected).isEmpty());
    EXPECT_EQ(inkBounds(unselected), inkBounds(selected));
  }
}

TEST(PaletteFaces, WholeNoteIsAHeadAloneAndFlagsGrowWithTheShorterTypes) {
  auto face = [](int number) { return pictureImage(listPicture(PictureList::PaletteFaces, number)); };
  EXPECT_LT(inkBounds(face(3)).height(), 8);    // whole: no stem
  EXPECT_GT(inkBounds(face(5)).height(), 18);   // half
  EXPECT_GT(inkBounds(face(9)).height(), 18);   // quarter
  // Quarter, eighth, sixteenth, thirty-second: more ink with every flag.
  auto ink = [](const QImage& image) {
    // Counts dark pixels over the whole face, so a heavier flag shows as a larger total wherever
    // it lies.
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) count += isDark(image, x, y);
    return count;
  };
  EXPECT_LT(ink(face(9)), ink(face(11)));
  EXPECT_LT(ink(face(11)), ink(face(1)));
  EXPECT_LT(ink(face(1)), ink(face(7)));
}

TEST(EntryModeFaces, ActiveFacesLetterInRedAndTheTwoCaptionsDiffer) {
  // A pixel counts as red only with a strong red channel and weak green and blue, so black or grey
  // ink never counts; faces 2 and 4 must have red letters, faces 1 and 3 none.
  auto redPixels = [](const QImage& image) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) {
        const QColor colour = image.pixelColor(x, y);
        count += colour.red() > 150 && colour.green() < 90 && colour.blue() < 90;
      }
    return count;
  };
  QImage faces[4];
  for (int number = 1; number <= 4; ++number) faces[number - 1] = pictureImage(listPicture(PictureList::EntryModeFaces, number));
  EXPECT_EQ(redPixels(faces[0]), 0);
  EXPECT_GT(redPixels(faces[1]), 20);
  EXPECT_EQ(redPixels(faces[2]), 0);
  EXPECT_GT(redPixels(faces[3]), 20);
  // "Insert Note" is the longer caption.
  auto captionWidth = [](const QImage& image) { return inkBounds(image.copy(4, 4, 113, 25)).width(); };
  EXPECT_GT(captionWidth(faces[0]), captionWidth(faces[2]));
}

TEST(RestFaces, BlackOnWhiteWholeHangsBelowItsLineHalfSitsOnIt) {
  for (int number = 1; number <= 6; ++number) {
    SCOPED_TRACE(number);
    const QImage image = pictureImage(listPicture(PictureList::RestFaces, number));
    EXPECT_EQ(image.pixel(0, 0), qRgb(255, 255, 255));
    const QRect ink = inkBounds(image);
    ASSERT_FALSE(ink.isEmpty());
    // Whole and half rests are flat blocks, the others tall signs.
    EXPECT_EQ(ink.width() > ink.height(), number <= 2);
  }
  // The short line is the widest row: at the top of the whole rest, at the
  // bottom of the half rest.
  const QImage whole = pictureImage(listPicture(PictureList::RestFaces, 1));
  const QImage half = pictureImage(listPicture(PictureList::RestFaces, 2));
  EXPECT_GT(longestDarkRun(whole, inkBounds(whole).top()), longestDarkRun(whole, inkBounds(whole).bottom()));
  EXPECT_GT(longestDarkRun(half, inkBounds(half).bottom()), longestDarkRun(half, inkBounds(half).top()));
}

TEST(AmplitudeScale, WedgeIsWidestAtTheTopAndNarrowsToAPoint) {
  const QImage image = pictureImage(listPicture(PictureList::AmplitudeScale, 1));
  // A pixel counts toward a row's width when its alpha is over 128, so the wedge is measured by
  // coverage, not by colour.
  auto width = [&](int y) {
    int count = 0;
    for (int x = 0; x < image.width(); ++x) count += qAlpha(image.pixel(x, y)) > 128;
    return count;
  };
  EXPECT_GE(width(2), image.width() - 2);
  int previous = width(2);
  // Rows from 12 down, every 10 pixels, must each be narrower than the row checked before.
  for (int y = 12; y < image.height(); y += 10) {
    EXPECT_LT(width(y), previous) << y;
    previous = width(y);
  }
  // Near the bottom at most two opaque pixels remain, the point of the wedge.
  EXPECT_LE(width(image.height() - 2), 2);
}

}  // namespace
}  // namespace quaverly::assets
