// The About window: opened by Help, About; the main window is disabled while
// it is open; "Ok", Escape or closing it hide it and enable the main window.
#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <functional>

#include "ui/about_window_view.h"
#include "window_fixture.h"

namespace quaverly::ui::testing {
namespace {

TEST_F(WindowTest, TheAboutWindowDisablesTheMainWindowUntilItIsDismissed) {
  struct Way {
    const char* name;
    std::function<void(AboutWindowView*)> dismiss;
  };
  const Way ways[] = {
      {"Ok", [](AboutWindowView* about) { QTest::mouseClick(about->findChild<QPushButton*>("about.okButton"), Qt::LeftButton); }},
      {"close", [](AboutWindowView* about) { about->close(); }},
      {"Escape", [](AboutWindowView* about) { QTest::keyClick(about, Qt::Key_Escape); }},
  };
  AboutWindowView* about = view->about();
  for (const Way& way : ways) {
    SCOPED_TRACE(way.name);
    view->findChild<QAction*>("aboutMenuItem")->trigger();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(about));
    EXPECT_TRUE(about->isVisible());
    EXPECT_TRUE(about->isWindow());
    EXPECT_FALSE(view->isEnabled());
    EXPECT_FALSE(form->window.Enabled());
    way.dismiss(about);
    EXPECT_FALSE(about->isVisible());
    EXPECT_FALSE(form->about.window.Visible());
    EXPECT_TRUE(view->isEnabled());
  }
}

TEST_F(WindowTest, TheAboutWindowShowsItsPictureCreditsAndOk) {
  form->showAbout();
  AboutWindowView* about = view->about();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(about));
  EXPECT_EQ(about->windowTitle(), QString::fromStdString(form->about.window.Caption()));
  EXPECT_EQ(about->findChild<QLabel*>("about.titleLabel")->text(), "Quaverly");
  EXPECT_EQ(about->findChild<QPushButton*>("about.okButton")->text(), "Ok");
  // The client area holds every control: none is cut off at the bottom or right.
  for (QWidget* child : about->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    EXPECT_TRUE(about->rect().contains(child->geometry())) << child->objectName().toStdString();
  // The picture is drawn: its middle is not the window's ground.
  QWidget* picture = about->findChild<QWidget*>("about.picture");
  const QImage shot = picture->grab().toImage();
  EXPECT_NE(shot.pixelColor(shot.rect().center()), about->palette().color(QPalette::Window));
}

}  // namespace
}  // namespace quaverly::ui::testing
