// A track of 100,000 columns opens, scrolls to its end and takes clicks there.
#include <QScrollBar>

#include "model/track_grid.h"
#include "window_fixture.h"

namespace quaverly::ui::testing {
namespace {

constexpr int kColumns = 100000;

class LargeGridTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    Grid& g = form->trackGrids(1);
    g.beginUpdate();
    g.setCols(kColumns);
    for (int c = 1; c < kColumns; ++c) {
      g.setColWidth(c, c % 3 == 0 ? 727 : 412);
      g.setTextAt(kRowName, c, "N" + std::to_string(c));
      g.setPictureAt(kRowPicture, c, staffNotePicture(3, 1 + c % 88));
    }
    g.endUpdate();
    grid = gridView(1);
  }

  // The sum of the widths in pixels, as the view lays the columns out.
  long long totalWidthPx() {
    long long twips = 0;
    for (int c = 0; c < kColumns; ++c) twips += form->trackGrids(1).ColWidth(c);
    return TwipScale(96).px(static_cast<double>(twips));
  }

  GridView* grid = nullptr;
};

TEST_F(LargeGridTest, ScrollsToTheLastColumnAndShowsIt) {
  QScrollBar* bar = grid->horizontalScrollBar();
  EXPECT_EQ(bar->maximum(), totalWidthPx() - grid->viewport()->width());
  bar->setValue(bar->maximum());
  const QRect last = grid->cellRect(0, kColumns - 1);
  EXPECT_EQ(last.right(), grid->viewport()->width() - 1);
  EXPECT_GT(grid->firstVisibleColumn(), kColumns - 40);
  // The last columns paint: the picture row shows the staff's pale ground.
  const QImage shot = grid->viewport()->grab().toImage();
  EXPECT_NE(shot.pixelColor(last.center().x(), grid->cellRect(kRowPicture, kColumns - 1).top() + 2),
            QColor(0x80, 0x80, 0x80));
}

TEST_F(LargeGridTest, AClickFarRightReachesTheRightColumn) {
  grid->horizontalScrollBar()->setValue(grid->horizontalScrollBar()->maximum() / 2);
  const int col = grid->firstVisibleColumn() + 3;
  QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->cellRect(0, col).center());
  EXPECT_EQ(form->trackGrids(1).Col(), col);
}

TEST_F(LargeGridTest, ColumnsPutAfterTheResetExtendTheTrack) {
  form->putColumn(form->trackGrids(1), 52, 52);
  EXPECT_EQ(form->trackGrids(1).Cols(), kColumns + 1);
  QScrollBar* bar = grid->horizontalScrollBar();
  EXPECT_EQ(bar->value(), bar->maximum());  // scrolled to the new column
  const QRect added = grid->cellRect(0, kColumns);
  EXPECT_EQ(added.right(), grid->viewport()->width() - 1);
  // Removing columns in the middle moves the end back.
  form->trackGrids(1).setCols(kColumns / 2);
  EXPECT_LE(bar->maximum(), totalWidthPx() / 2 + 1000);
  EXPECT_LE(bar->value(), bar->maximum());
}

}  // namespace
}  // namespace quaverly::ui::testing
