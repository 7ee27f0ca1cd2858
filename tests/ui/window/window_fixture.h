#pragma once
// The main window built on scripted ports (real Qt pictures), started and
// shown offscreen at a fixed scale: 96 dpi (15 twips to the pixel) unless a
// fixture chooses another.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <memory>
#include <ostream>

#include "application/main_window.h"
#include "support/scripted_ports.h"
#include "ui/grid_stack.h"
#include "ui/grid_view.h"
#include "ui/main_window_view.h"
#include "ui/qt_pictures.h"

// Readable rectangles in failure messages.
inline void PrintTo(const QRect& r, std::ostream* os) {
  *os << "(" << r.x() << ", " << r.y() << ") " << r.width() << "x" << r.height();
}

namespace quaverly::ui::testing {

class WindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Platform platform = ports.platform();
    platform.pictures = &pictures;
    form = std::make_unique<MainWindow>(platform);
    view = std::make_unique<MainWindowView>(*form, pictures, twipScale());
    form->start();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(view.get()));
  }

  void TearDown() override {
    view.reset();
    form.reset();
  }

  template <typename W = QWidget>
  W* widget(const char* name) const {
    W* w = view->findChild<W*>(name);
    EXPECT_NE(w, nullptr) << name;
    return w;
  }

  // The screen's logical dots per inch as the window sees them.
  virtual TwipScale twipScale() const { return TwipScale(96); }

  GridView* gridView(int n) const { return view->grids()->view(n); }

  // Puts pitched notes into a track by note index, as the keyboard does.
  void putNotes(int track, std::initializer_list<int> indices) {
    for (int i : indices) form->putColumn(form->trackGrids(track), i, i);
  }

  // Makes the window the active one, so that focus moves as a user sees it.
  void activate() {
    view->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(view.get()));
  }

  quaverly::testing::ScriptedPlatform ports;
  QtPictures pictures;
  std::unique_ptr<MainWindow> form;
  std::unique_ptr<MainWindowView> view;
};

}  // namespace quaverly::ui::testing
