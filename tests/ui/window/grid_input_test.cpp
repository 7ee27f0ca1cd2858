// The track grids on screen: clicks, drags and keys reach the grid model, the
// tab strip brings its grid to the front, and the model's cells show.
#include <QAction>
#include <QScrollBar>
#include <QTabBar>
#include <algorithm>
#include <string>
#include <vector>

#include "model/track_grid.h"
#include "ui/tab_strip_view.h"
#include "window_fixture.h"

namespace quaverly::ui::testing {
namespace {

// Every test starts with track 1 in six columns, the Clef at 0 and the notes at 1 to 5, and grid
// pointing at that track's view.
class GridInputTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    putNotes(1, {40, 44, 47, 52, 56});  // the Clef and five notes
    grid = gridView(1);
    ASSERT_NE(grid, nullptr);
  }

  // The point where the tests click in a cell; it is handed to the view's viewport.
  QPoint cellCentre(int row, int col) { return grid->cellRect(row, col).center(); }

  GridView* grid = nullptr;
};

TEST_F(GridInputTest, AClickOnACellMakesItCurrentAndRaisesClick) {
  struct Case {
    int row, col;
  };
  for (const Case c : {Case{0, 2}, Case{1, 4}, Case{2, 1}, Case{0, 0}}) {
    SCOPED_TRACE(::testing::Message() << "row " << c.row << " col " << c.col);
    int clicks = 0;
    // A fresh listener for each case, dropped again before the next, so clicks from earlier cases
    // are never counted; a single click leaves Col and ColSel on the same column, the Clef's
    // column 0 included.
    Connection listening = form->trackGrids(1).Click.connect([&] { ++clicks; });
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cellCentre(c.row, c.col));
    listening.disconnect();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(form->trackGrids(1).Col(), c.col);
    EXPECT_EQ(form->trackGrids(1).ColSel(), c.col);
  }
}

TEST_F(GridInputTest, ADragAcrossColumnsLeavesColAtTheStartAndColSelAtTheEnd) {
  struct Case {
    int row, from, over, to;
  };
  // A forward drag, a backward drag from 5 to 2 that passes 3, and one that ends on the column it
  // passed; Col keeps the pressed column and ColSel the released one, so after a backward drag Col
  // is greater than ColSel.
  for (const Case c : {Case{0, 1, 2, 3}, Case{1, 5, 3, 2}, Case{0, 2, 4, 4}}) {
    SCOPED_TRACE(::testing::Message() << "drag " << c.from << " -> " << c.to);
    QTest::mousePress(grid->viewport(), Qt::LeftButton, {}, cellCentre(c.row, c.from));
    QTest::mouseMove(grid->viewport(), cellCentre(c.row, c.over));
    QTest::mouseMove(grid->viewport(), cellCentre(c.row, c.to));
    QTest::mouseRelease(grid->viewport(), Qt::LeftButton, {}, cellCentre(c.row, c.to));
    EXPECT_EQ(form->trackGrids(1).Row(), c.row);
    EXPECT_EQ(form->trackGrids(1).Col(), c.from);
    EXPECT_EQ(form->trackGrids(1).ColSel(), c.to);
  }
}

TEST_F(GridInputTest, ADragBegunByTheSecondPressOfADoubleClickSelectsItsRange) {
  struct Case {
    int from, to;
  };
  for (const Case c : {Case{2, 4}, Case{4, 1}}) {
    SCOPED_TRACE(::testing::Message() << "drag " << c.from << " -> " << c.to);
    // Each case starts from a new score, because the Remove Note at its end takes columns away.
    form->newScore();
    putNotes(1, {40, 44, 47, 52, 56});
    grid = gridView(1);
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cellCentre(0, c.from));
    // Qt delivers a press soon after a click on the same spot as a double click.
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, cellCentre(0, c.from));
    QTest::mouseMove(grid->viewport(), cellCentre(0, c.to));
    QTest::mouseRelease(grid->viewport(), Qt::LeftButton, {}, cellCentre(0, c.to));
    EXPECT_EQ(form->trackGrids(1).Col(), c.from);
    EXPECT_EQ(form->trackGrids(1).ColSel(), c.to);

    // The names outside the dragged range; for 2 to 4 on six columns these are the names of
    // columns 0, 1 and 5, which must be all that is left.
    std::vector<std::string> left;
    for (int col = 0; col < form->trackGrids(1).Cols(); ++col)
      if (col < std::min(c.from, c.to) || col > std::max(c.from, c.to)) left.push_back(form->trackGrids(1).textAt(kRowName, col));
    QTest::mouseClick(widget("removeNoteButton"), Qt::LeftButton);  // Remove Note takes the whole range
    std::vector<std::string> names;
    for (int col = 0; col < form->trackGrids(1).Cols(); ++col) names.push_back(form->trackGrids(1).textAt(kRowName, col));
    EXPECT_EQ(names, left);
  }
}

TEST_F(GridInputTest, ADragThatEndsInTheColumnItBeganInIsAClick) {
  // The pointer leaves column 3 and comes back to it before release, which must count as a click
  // on 3.
  QTest::mousePress(grid->viewport(), Qt::LeftButton, {}, cellCentre(0, 3));
  QTest::mouseMove(grid->viewport(), cellCentre(0, 4));
  QTest::mouseRelease(grid->viewport(), Qt::LeftButton, {}, cellCentre(0, 3));
  EXPECT_EQ(form->trackGrids(1).Col(), 3);
  EXPECT_EQ(form->trackGrids(1).ColSel(), 3);
  EXPECT_EQ(form->selectedNoteName.Caption(), form->trackGrids(1).textAt(kRowName, 3));  // the selection handler ran
}

TEST_F(GridInputTest, AClickOnTheGroundBesideTheColumnsDoesNothing) {
  const QRect last = grid->cellRect(0, form->trackGrids(1).Cols() - 1);
  // Needs at least 10 pixels of empty ground to the right of the last column, or the click below
  // would land in a cell.
  ASSERT_LT(last.right() + 10, grid->viewport()->width());
  form->trackGrids(1).setCol(2);
  int clicks = 0;
  Connection clickListener = form->trackGrids(1).Click.connect([&] { ++clicks; });
  QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, QPoint(last.right() + 10, last.center().y()));
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(form->trackGrids(1).Col(), 2);
}

TEST_F(GridInputTest, KeysReachTheGridsKeyDownWithTheirCodesAndShiftState) {
  struct Case {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    int code, shift;
  };
  // Each key with the code and shift state the grid's KeyDown must report for it: Shift and
  // Control each give a shift state of their own.
  const Case cases[] = {{Qt::Key_Delete, Qt::NoModifier, 46, 0},
                        {Qt::Key_Delete, Qt::ShiftModifier, 46, 1},
                        {Qt::Key_A, Qt::ControlModifier, 65, 2},
                        {Qt::Key_Left, Qt::NoModifier, 37, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    std::vector<std::pair<int, int>> seen;
    Connection listening = form->trackGrids(1).KeyDown.connect([&](int code, int shift) { seen.emplace_back(code, shift); });
    QTest::keyClick(grid, c.key, c.modifiers);
    listening.disconnect();
    // A modifier key is a key of its own and comes first.
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.back(), std::make_pair(c.code, c.shift));
    // One event for a key alone, two when a modifier is held: the modifier's own event, then the
    // key, which is why the key is checked with back().
    EXPECT_EQ(seen.size(), c.modifiers == Qt::NoModifier ? 1u : 2u);
  }
}

TEST_F(GridInputTest, TheDeleteKeyReachesTheRemovalHandler) {
  QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cellCentre(0, 3));
  const int cols = form->trackGrids(1).Cols();
  // Column 3 was made current by the click, so Delete takes away exactly one column.
  QTest::keyClick(grid, Qt::Key_Delete);
  EXPECT_EQ(form->trackGrids(1).Cols(), cols - 1);
}

TEST_F(GridInputTest, ArrowKeysMoveTheCurrentCell) {
  QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cellCentre(0, 2));
  QTest::keyClick(grid, Qt::Key_Right);
  EXPECT_EQ(form->trackGrids(1).Col(), 3);
  QTest::keyClick(grid, Qt::Key_End);
  EXPECT_EQ(form->trackGrids(1).Col(), form->trackGrids(1).Cols() - 1);
  QTest::keyClick(grid, Qt::Key_Home);
  EXPECT_EQ(form->trackGrids(1).Col(), 0);
  // Left on column 0 leaves it at 0: the current cell does not wrap or go below the first column.
  QTest::keyClick(grid, Qt::Key_Left);
  EXPECT_EQ(form->trackGrids(1).Col(), 0);
}

TEST_F(GridInputTest, ATabClickBringsItsGridToTheFront) {
  form->addTrack();
  form->addTrack();
  QTabBar* tabs = widget<TabStripView>("trackTabs")->tabBar();
  ASSERT_EQ(tabs->count(), 3);
  QWidget* client = view->clientArea();
  // Taken from track 1's grid before any tab is clicked; the check below expects each track's grid
  // to cover this same point.
  const QPoint middle = gridView(1)->geometry().center();
  // Tab 1 twice, so clicking the tab that is already in front must keep its grid there; tabs in
  // the bar count from 0, hence tab - 1.
  for (int tab : {2, 3, 1, 1}) {
    SCOPED_TRACE(tab);
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(tab - 1).center());
    EXPECT_EQ(form->trackTabs.SelectedIndex(), tab);
    EXPECT_EQ(form->trackGrids.frontmost(), tab);
    // What the user sees at the middle of the tab strip is that track's grid.
    QWidget* seen = client->childAt(middle);
    ASSERT_NE(seen, nullptr);
    EXPECT_TRUE(gridView(tab)->isAncestorOf(seen) || seen == gridView(tab));
  }
}

TEST_F(GridInputTest, TracksMadeAndRemovedByTheModelGetAndLoseTheirViews) {
  form->addTrack();
  ASSERT_NE(gridView(2), nullptr);
  EXPECT_EQ(widget<TabStripView>("trackTabs")->tabBar()->tabText(1), "Track 2");
  // The track is removed through the model alone, and both its view and its tab go with it.
  form->tracks.removeAt(2);
  EXPECT_EQ(gridView(2), nullptr);
  EXPECT_EQ(widget<TabStripView>("trackTabs")->tabBar()->count(), 1);
}

TEST_F(GridInputTest, NewFromTheMenuReplacesEveryTrackView) {
  form->addTrack();
  GridView* before = gridView(1);
  view->findChild<QAction*>("newMenuItem")->trigger();
  EXPECT_EQ(gridView(2), nullptr);
  ASSERT_NE(gridView(1), nullptr);
  // A new view object, not the old one kept, even though track 1 exists both before and after.
  EXPECT_NE(gridView(1), before);
  EXPECT_TRUE(gridView(1)->isVisible());
  QTabBar* tabs = widget<TabStripView>("trackTabs")->tabBar();
  EXPECT_EQ(tabs->count(), 1);
  // The strip was empty for a moment; its bar is as tall as its tab again.
  EXPECT_EQ(tabs->height(), tabs->sizeHint().height());
  EXPECT_TRUE(tabs->rect().contains(tabs->tabRect(0)));
  // The new grid holds the Clef alone, and it takes clicks.
  QTest::mouseClick(gridView(1)->viewport(), Qt::LeftButton, {}, gridView(1)->cellRect(0, 0).center());
  EXPECT_EQ(form->selectedNoteName.Caption(), "Clef");
}

TEST_F(GridInputTest, TheMarkerOfTheSelectedNoteShowsTheDesktopsHighlight) {
  QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cellCentre(0, 2));
  // The model marks the marker cell with the active title bar colour; the view must paint it with
  // the palette's highlight.
  ASSERT_EQ(form->trackGrids(1).backColorAt(kRowMarker, 2), Colour::activeTitleBar());
  const QRect marker = grid->cellRect(kRowMarker, 2);
  ASSERT_TRUE(grid->viewport()->rect().contains(marker.center()));
  const QImage shot = grid->viewport()->grab().toImage();
  EXPECT_EQ(shot.pixelColor(marker.center() + QPoint(0, 4)), grid->palette().color(QPalette::Active, QPalette::Highlight));
  // An unselected marker has the white cell ground.
  EXPECT_EQ(shot.pixelColor(grid->cellRect(kRowMarker, 4).center()), QColor(Qt::white));
}

TEST_F(GridInputTest, ANewColumnBeyondTheRightEdgeIsScrolledIntoSight) {
  // Sixty more notes run the track past the right edge, so the view must have scrolled (value
  // above 0) to keep the newest column inside the viewport.
  for (int i = 0; i < 60; ++i) putNotes(1, {40 + i % 20});
  const int last = form->trackGrids(1).Cols() - 1;
  const QRect cell = grid->cellRect(0, last);
  EXPECT_GE(cell.left(), 0);
  EXPECT_LE(cell.right(), grid->viewport()->width());
  EXPECT_GT(grid->horizontalScrollBar()->value(), 0);
}

}  // namespace
}  // namespace quaverly::ui::testing
