// The grid view's column edges follow notes put in and taken out near the
// start of a long track: every column is drawn where the widths before it
// end, and a click in it finds it.
#include <QScrollBar>
#include <random>

#include "model/track_grid.h"
#include "window_fixture.h"

namespace quaverly::ui::testing {
namespace {

class GridEdgesTest : public WindowTest {
 protected:
  // The left edge of column c in pixels of the content, summed afresh from the model's widths.
  int expectedLeft(int c) {
    long long twips = 0;
    for (int i = 0; i < c; ++i) twips += std::max(grid().ColWidth(i), 0);
    return TwipScale(96).px(static_cast<double>(twips));
  }
  Grid& grid() { return form->trackGrids(1); }

  // The columns around `near` as drawn now, then columns far apart, each found again by a click.
  void expectEdgesRight(const std::string& after, int near = 1) {
    GridView* view = gridView(1);
    QScrollBar* bar = view->horizontalScrollBar();
    EXPECT_EQ(bar->maximum(), expectedLeft(grid().Cols()) - view->viewport()->width()) << after;
    for (int c = std::max(near - 2, 0); c <= near + 2 && c < grid().Cols(); ++c) {
      const QRect rect = view->cellRect(kRowName, c);
      EXPECT_EQ(rect.left() + bar->value(), expectedLeft(c)) << after << ", column " << c;
      EXPECT_EQ(rect.right() + 1 + bar->value(), expectedLeft(c + 1)) << after << ", column " << c;
    }
    for (int c : {1, 2, 3, 511, 512, 513, 1024, grid().Cols() - 1}) {
      if (c >= grid().Cols()) continue;
      view->ensureColumnVisible(c);
      const QRect rect = view->cellRect(kRowName, c);
      EXPECT_EQ(rect.left() + bar->value(), expectedLeft(c)) << after << ", column " << c;
      EXPECT_EQ(rect.right() + 1 + bar->value(), expectedLeft(c + 1)) << after << ", column " << c;
      QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, rect.center());
      EXPECT_EQ(grid().Col(), c) << after << ", a click in column " << c;
    }
    EXPECT_EQ(bar->maximum(), expectedLeft(grid().Cols()) - view->viewport()->width()) << after;
  }
};

TEST_F(GridEdgesTest, FollowNotesPutInAndTakenOutNearTheStartOfALongTrack) {
  std::mt19937 rng(11);
  // Notes of every type, so that the columns differ in width.
  for (int i = 0; i < 1500; ++i) {
    form->entry.noteType = 3 + i % 4;
    putNotes(1, {1 + i % 88});
  }
  expectEdgesRight("filled");
  form->setEntryMode(EntryMode::Insert);
  for (int round = 0; round < 20; ++round) {
    const int at = std::uniform_int_distribution<int>(1, 600)(rng);
    form->entry.noteType = 3 + round % 4;
    grid().setCol(at);
    putNotes(1, {40});
    expectEdgesRight("an insert at " + std::to_string(at), at);
  }
  for (int round = 0; round < 20; ++round) {
    const int at = std::uniform_int_distribution<int>(1, 600)(rng);
    grid().setCol(at);
    grid().setColSel(at + round % 3);
    form->removeSelection();
    expectEdgesRight("a removal at " + std::to_string(at), at);
  }
}

}  // namespace
}  // namespace quaverly::ui::testing
