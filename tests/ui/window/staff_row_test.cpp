// The picture row of a track grid, read back from the screen: every staff
// slice shows whole, pixel for pixel as drawn (marks, heads, stems, flags,
// ledger lines and octave marks included), with crisp staff lines, at every
// scale.
#include <QScrollBar>
#include <cmath>
#include <vector>

#include "assets/pictures.h"
#include "assets/staff_position.h"
#include "window_fixture.h"

namespace quaverly::ui::testing {
namespace {

std::vector<Picture> everyStaffSlice() {
  std::vector<Picture> slices{staffNotePicture(0, 1)};
  for (int element = 1; element <= 6; ++element)
    for (int number = 1; number <= 88; ++number) slices.push_back(staffNotePicture(element, number));
  for (int number = 1; number <= 6; ++number) slices.push_back(listPicture(PictureList::StaffRests, number));
  return slices;
}

// The picture column widths the program gives them, in twips.
int columnWidth(const Picture& picture) {
  if (picture.list == PictureList::StaffNotes && picture.element == 0) return 620;
  const PixelSize size = picturePixelSize(picture);
  return size.width == 48 ? 727 : size.width == 36 ? 547 : 412;
}

std::string describe(const Picture& p) {
  return std::to_string(int(p.list)) + "/" + std::to_string(p.element) + "/" + std::to_string(p.number);
}

class StaffRowTest : public WindowTest, public ::testing::WithParamInterface<int> {
 protected:
  TwipScale twipScale() const override { return TwipScale(GetParam()); }

  // Track 1 holds every slice, one per column, in a row as tall as a note puts it.
  void putEverySlice(const std::vector<Picture>& slices) {
    Grid& grid = form->trackGrids(1);
    grid.setCols(int(slices.size()));
    grid.setRowHeight(1, 2500);
    grid.setRowHeight(2, 500);
    for (int c = 0; c < int(slices.size()); ++c) {
      grid.setColWidth(c, columnWidth(slices[std::size_t(c)]));
      grid.setPictureAt(1, c, slices[std::size_t(c)]);
    }
    grid.setRow(8);  // the current cell's frame away from the pictures
  }

  // The picture cell of a column as the screen shows it, in device pixels.
  QImage cellOnScreen(int col) {
    GridView* grid = gridView(1);
    grid->ensureColumnVisible(col);
    return grid->viewport()->grab(grid->cellRect(1, col)).toImage();
  }
};

TEST_P(StaffRowTest, EverySliceShowsWholePixelForPixel) {
  const std::vector<Picture> slices = everyStaffSlice();
  putEverySlice(slices);
  const qreal perPx96 = twipScale().pxPerTwip() * 15.0;  // logical pixels per 96-dpi pixel
  for (int col = 0; col < int(slices.size()); ++col) {
    const Picture& slice = slices[std::size_t(col)];
    SCOPED_TRACE(describe(slice));
    const QImage cell = cellOnScreen(col);
    const qreal ratio = cell.devicePixelRatio() * perPx96;  // device pixels per 96-dpi pixel
    const QImage drawn = assets::picturePixmap(slice, ratio).toImage();
    ASSERT_FALSE(drawn.isNull());

    // The whole slice fits the row: nothing of it lies below the row's end.
    ASSERT_LE(drawn.height(), cell.height());
    // Every pixel of the slice is on screen where it was drawn, except under
    // the cell's own edge lines, one logical pixel wide on its last column and
    // row. Where a cell starts between two device pixels (1.5x), the slice may
    // stand one device pixel off; its outer rows and columns are bare ground.
    const qreal dpr = cell.devicePixelRatio();
    const int width = std::min(drawn.width(), int((cell.width() / dpr - 1.5) * dpr)) - 1;
    const int height = std::min(drawn.height(), int((cell.height() / dpr - 1.5) * dpr)) - 1;
    const int slack = dpr == std::round(dpr) ? 0 : 1;
    int fewestDiffering = width * height;
    for (int dy = -slack; dy <= slack; ++dy)
      for (int dx = -slack; dx <= slack; ++dx) {
        int differing = 0;
        for (int y = 1; y < height; ++y)
          for (int x = 1; x < width; ++x)
            if (cell.pixel(x + dx, y + dy) != drawn.pixel(x, y)) ++differing;
        fewestDiffering = std::min(fewestDiffering, differing);
      }
    EXPECT_EQ(fewestDiffering, 0);

    // And the slice holds all of its marks: its top and bottom rows are bare ground.
    for (int y : {0, drawn.height() - 1})
      for (int x = 0; x < drawn.width(); ++x)
        if (drawn.pixel(x, y) != qRgb(254, 251, 226)) {
          ADD_FAILURE() << "ink at " << x << "," << y;
          break;
        }
  }
}

TEST_P(StaffRowTest, StaffLinesHaveNoSoftRows) {
  // Where a staff carries nothing but its lines, every row across the slice
  // is all ink or all ground, and all ten lines are equally thick: as many
  // device pixels as the scale makes of one picture pixel.
  struct Bare {
    int firstIndex, lastIndex;  // pitches whose heads and stems stay off this staff
    const std::array<int, 5>& lines;
  };
  const Bare bare[] = {{16, 39, assets::kUpperStaffLines}, {40, 65, assets::kLowerStaffLines}};
  std::vector<Picture> slices;
  for (const Bare& b : bare)
    for (int element = 1; element <= 6; ++element)
      for (int index = b.firstIndex; index <= b.lastIndex; ++index) slices.push_back(staffNotePicture(element, index));
  putEverySlice(slices);
  const qreal perPx96 = twipScale().pxPerTwip() * 15.0;
  const QRgb ground = qRgb(254, 251, 226);
  int thickness = -1;
  qreal ratio = 0;
  for (int col = 0; col < int(slices.size()); ++col) {
    SCOPED_TRACE(describe(slices[std::size_t(col)]));
    const std::array<int, 5>& lines = slices[std::size_t(col)].number >= 40 ? bare[1].lines : bare[0].lines;
    const QImage cell = cellOnScreen(col);
    ratio = cell.devicePixelRatio() * perPx96;
    const qreal dpr = cell.devicePixelRatio();
    const int width = int((cell.width() / dpr - 1.5) * dpr);  // clear of the cell's edge line
    const int from = int((lines.front() - 4) * ratio), to = int((lines.back() + 4) * ratio);
    int run = 0;
    for (int y = from; y <= to; ++y) {
      int ink = 0, soft = 0;
      for (int x = 1; x < width; ++x) {  // clear of the left neighbour's edge line
        const QRgb pixel = cell.pixel(x, y);
        if (pixel == qRgb(0, 0, 0))
          ++ink;
        else if (pixel != ground)
          ++soft;
      }
      EXPECT_EQ(soft, 0) << "row " << y;
      EXPECT_TRUE(ink == 0 || ink == width - 1) << "row " << y;
      if (ink == width - 1) {
        ++run;
      } else if (run > 0) {
        if (thickness < 0) thickness = run;
        EXPECT_EQ(run, thickness) << "line ending at row " << y - 1;
        run = 0;
      }
    }
  }
  // One pixel at 96 dpi, two at 192; one or two at 1.5x, but the same for every line.
  if (ratio == std::round(ratio)) {
    EXPECT_EQ(thickness, int(ratio));
  } else {
    EXPECT_TRUE(thickness == int(std::floor(ratio)) || thickness == int(std::ceil(ratio))) << thickness;
  }
}

// Logical dots per inch: 1x, 1.5x and 2x; the device pixel ratio comes from the
// environment (these run again with QT_SCALE_FACTOR 1.5 and 2).
INSTANTIATE_TEST_SUITE_P(Scales, StaffRowTest, ::testing::Values(96, 144, 192));

}  // namespace
}  // namespace quaverly::ui::testing
