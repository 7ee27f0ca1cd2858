// Undo and Redo in the window: the Edit menu named after the step and
// greyed when there is none, the desktop's keys, and after each the grid
// scrolled to the changed place and the panel showing the selected note.
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QScrollBar>
#include <QTabBar>
#include <QTest>

#include "model/track_grid.h"
#include "support/temp_folder.h"
#include "ui/tab_strip_view.h"
#include "window_fixture.h"

namespace quaverly::ui::testing {
namespace {

class UndoWindowTest : public WindowTest {
 protected:
  QAction* action(const char* name) { return view->findChild<QAction*>(name); }
  // Notes alternating between two pitches, as the keyboard puts them.
  void putMany(int count) {
    Grid& grid = form->trackGrids(1);
    for (int i = 0; i < count; ++i) form->putColumn(grid, i % 2 ? 49 : 25, i % 2 ? 49 : 25);
  }
  // The Undo or Redo key as the desktop defines it, pressed on the window.
  void press(QKeySequence::StandardKey key) {
    const QKeyCombination keys = QKeySequence(key)[0];
    QTest::keyClick(view.get(), keys.key(), keys.keyboardModifiers());
  }
  bool inSight(int col) {
    GridView* grid = gridView(1);
    return grid->viewport()->rect().intersects(grid->cellRect(kRowName, col));
  }
};

TEST_F(UndoWindowTest, TheEditMenuNamesTheStepAndIsGreyedWithoutOne) {
  EXPECT_FALSE(action("undoMenuItem")->isEnabled());
  EXPECT_FALSE(action("redoMenuItem")->isEnabled());
  putMany(600);
  form->trackGrids(1).userDrag(kRowName, 50, 549);
  form->removeSelection();
  EXPECT_TRUE(action("undoMenuItem")->isEnabled());
  EXPECT_EQ(action("undoMenuItem")->text(), "&Undo Remove 500 Notes");
  action("undoMenuItem")->trigger();
  EXPECT_EQ(form->trackGrids(1).Cols(), 601);
  EXPECT_EQ(action("redoMenuItem")->text(), "&Redo Remove 500 Notes");
  EXPECT_FALSE(action("undoMenuItem")->isEnabled()) << "the notes put by the program are no steps";
}

TEST_F(UndoWindowTest, TheDesktopsKeysUndoAndRedoAndTheGridShowsThePlace) {
  activate();
  putMany(600);
  Grid& grid = form->trackGrids(1);
  // The user selects a note far along and changes its frequency.
  gridView(1)->ensureColumnVisible(500);
  grid.userClick(kRowName, 500);
  auto* frequency = widget<QLineEdit>("frequencyBox");
  frequency->setFocus();
  frequency->selectAll();
  QTest::keyClicks(frequency, "123");
  EXPECT_EQ(grid.textAt(kRowFrequency, 500), "123");
  // Then goes back to the start of the track and adds a note at its end.
  gridView(1)->horizontalScrollBar()->setValue(0);
  ASSERT_FALSE(inSight(500));
  view->setFocus();
  form->putColumn(grid, 25, 25);
  form->keyboard.userMouseMove(0, 0, 3200, 1300);
  form->keyboard.userClick();

  press(QKeySequence::Undo);
  EXPECT_EQ(grid.Cols(), 602);
  press(QKeySequence::Undo);
  EXPECT_EQ(grid.textAt(kRowFrequency, 500), "1760") << "the typing is one step";
  EXPECT_TRUE(inSight(500));
  EXPECT_EQ(frequency->text(), "1760");
  EXPECT_EQ(widget<QLabel>("selectedNoteName")->text(), "A 3");

  gridView(1)->horizontalScrollBar()->setValue(0);
  press(QKeySequence::Redo);
  EXPECT_EQ(grid.textAt(kRowFrequency, 500), "123");
  EXPECT_TRUE(inSight(500));
  EXPECT_EQ(frequency->text(), "123");
}

TEST_F(UndoWindowTest, SaveAfterUndoWritesTheScoreOnScreen) {
  quaverly::testing::TempFolder folder;
  const std::string file = folder.file("song.sco");
  putMany(3);
  ports.files.answers.push_back(file);
  action("saveAsMenuItem")->trigger();
  const std::string saved = quaverly::testing::readBytes(file);
  form->keyboard.userMouseMove(0, 0, 3200, 1300);
  form->keyboard.userClick();
  form->addTrack();
  action("undoMenuItem")->trigger();
  action("undoMenuItem")->trigger();
  action("saveMenuItem")->trigger();
  EXPECT_EQ(quaverly::testing::readBytes(file), saved);
}

TEST_F(UndoWindowTest, ADeletedTrackComesBackOnScreen) {
  putMany(3);
  form->addTrack();
  form->trackTabs.userSelect(1);
  form->deleteSelectedTrack();
  EXPECT_EQ(gridView(1), nullptr);
  action("undoMenuItem")->trigger();
  ASSERT_NE(gridView(1), nullptr);
  EXPECT_TRUE(gridView(1)->isVisible());
  EXPECT_EQ(form->trackGrids.frontmost(), 1);
  QTabBar* tabs = widget<TabStripView>("trackTabs")->tabBar();
  EXPECT_EQ(tabs->tabText(0), "Track 1");
  EXPECT_EQ(tabs->currentIndex(), 0);
  action("redoMenuItem")->trigger();
  EXPECT_EQ(gridView(1), nullptr);
}

}  // namespace
}  // namespace quaverly::ui::testing
