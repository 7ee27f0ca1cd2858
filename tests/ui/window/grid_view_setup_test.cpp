// A view made for a grid that is already visible (a track put back by Undo,
// say) shows at once: its rows, its scroll range and its cells are ready
// before it is first shown and painted.
#include <QScrollBar>

#include "model/track_grid.h"
#include "window_fixture.h"

namespace quaverly::ui::testing {
namespace {

struct VisibleGrid {
  const char* what;
  int notes;
};

class GridViewSetupTest : public WindowTest, public ::testing::WithParamInterface<VisibleGrid> {};

TEST_P(GridViewSetupTest, AViewForAVisibleGridShowsItsRowsAndColumnsAtOnce) {
  // A grid as a track keeps it, visible before any view watches it.
  auto grid = std::make_shared<Grid>("trackGrids");
  grid->Move(0, 0, 9000, 3600);
  putColumn(*grid, 1, kClefIndex, form->entry, {});
  for (int i = 0; i < GetParam().notes; ++i) putColumn(*grid, 1 + i % 88, 1 + i % 88, form->entry, {});
  grid->setVisible(true);

  QWidget host;
  host.resize(800, 400);
  host.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
  auto* shown = new GridView(grid, pictures, twipScale(), &host);
  EXPECT_TRUE(shown->isVisible());

  // Every row stands below the one before, as tall as the grid says.
  for (int r = 0; r < grid->Rows(); ++r) {
    const QRect cell = shown->cellRect(r, 0);
    EXPECT_EQ(cell.height(), twipScale().px(grid->RowHeight(r))) << "row " << r;
    if (r > 0) {
      EXPECT_EQ(cell.top(), shown->cellRect(r - 1, 0).bottom() + 1) << "row " << r;
    }
  }
  const int contentWidth = shown->cellRect(kRowName, grid->Cols() - 1).right() + 1;
  QScrollBar* bar = shown->horizontalScrollBar();
  EXPECT_EQ(bar->maximum(), std::max(0, contentWidth - shown->viewport()->width()));

  // The last column paints: its picture cell shows the staff's pale ground.
  shown->ensureColumnVisible(grid->Cols() - 1);
  const QRect last = shown->cellRect(kRowPicture, grid->Cols() - 1);
  const QImage shot = shown->viewport()->grab().toImage();
  EXPECT_NE(shot.pixelColor(last.center().x(), last.top() + 2), QColor(0x80, 0x80, 0x80));
}

INSTANTIATE_TEST_SUITE_P(Grids, GridViewSetupTest,
                         ::testing::Values(VisibleGrid{"ClefOnly", 0}, VisibleGrid{"AFewNotes", 5},
                                           VisibleGrid{"WiderThanTheView", 300}),
                         [](const auto& info) { return std::string(info.param.what); });

}  // namespace
}  // namespace quaverly::ui::testing
