// The window as built: every control of the inventory in its container at its
// place and size, with its caption, and the menus.
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>

#include "ui/tab_strip_view.h"
#include "window_fixture.h"

namespace quaverly::ui::testing {
namespace {

struct Placed {
  const char* control;
  const char* container;
  QRect rect;  // in pixels of its container at 96 dpi
  const char* caption;
};

// The inventory in pixels: twips / 15, rounded.
const Placed kInventory[] = {
    {"Frame3", "clientArea", {8, 400, 193, 233}, "Selected Note"},
    {"Frame6", "clientArea", {208, 400, 105, 145}, "Rests"},
    {"Frame5", "clientArea", {320, 400, 97, 233}, "Amplitude"},
    {"Frame2", "clientArea", {424, 400, 153, 105}, "Tracks"},
    {"Frame4", "clientArea", {424, 512, 153, 121}, "Envelope Settings"},
    {"Frame1", "clientArea", {584, 400, 201, 233}, "Notes"},
    {"Command14", "clientArea", {232, 568, 49, 25}, "Open"},
    {"Command13", "clientArea", {232, 600, 49, 25}, "Save"},
    {"Label8", "Frame3", {80, 16, 81, 33}, ""},
    {"Label1", "Frame3", {8, 24, 65, 17}, "Note:"},
    {"Label7", "Frame3", {8, 48, 65, 17}, "Duration:"},
    {"Label6", "Frame3", {8, 72, 65, 17}, "Amplitude:"},
    {"Label5", "Frame3", {8, 96, 65, 17}, "Frequency:"},
    {"Label4", "Frame3", {8, 120, 65, 17}, "Attack:"},
    {"Label3", "Frame3", {8, 144, 65, 17}, "Release:"},
    {"Label2", "Frame3", {8, 168, 65, 17}, "Misc:"},
    {"Text1", "Frame3", {80, 48, 97, 19}, ""},
    {"Text2", "Frame3", {80, 72, 97, 19}, ""},
    {"Text3", "Frame3", {80, 96, 97, 19}, ""},
    {"Text4", "Frame3", {80, 120, 97, 19}, ""},
    {"Text5", "Frame3", {80, 144, 97, 19}, ""},
    {"Text6", "Frame3", {80, 168, 97, 57}, ""},
    {"Command7", "Frame6", {16, 24, 33, 33}, ""},
    {"Command8", "Frame6", {56, 24, 33, 33}, ""},
    {"Command9", "Frame6", {16, 64, 33, 33}, ""},
    {"Command10", "Frame6", {56, 64, 33, 33}, ""},
    {"Command11", "Frame6", {16, 104, 33, 33}, ""},
    {"Command12", "Frame6", {56, 104, 33, 33}, ""},
    {"Text10", "Frame5", {40, 22, 49, 19}, "70"},
    {"VScroll1", "Frame5", {48, 48, 33, 177}, ""},
    {"Image8", "Frame5", {8, 64, 31, 145}, ""},
    {"Command4", "Frame2", {8, 24, 137, 33}, "Add Track"},
    {"Command5", "Frame2", {8, 64, 137, 33}, "Delete Track"},
    {"Label9", "Frame4", {16, 24, 41, 17}, "Attack:"},
    {"Text7", "Frame4", {56, 24, 89, 19}, "0"},
    {"Label10", "Frame4", {8, 48, 49, 17}, "Release:"},
    {"Text8", "Frame4", {56, 48, 89, 19}, "0"},
    {"Label11", "Frame4", {24, 72, 25, 17}, "Misc:"},
    {"Text9", "Frame4", {56, 72, 89, 41}, ""},
    {"Image2", "Frame1", {8, 24, 25, 33}, ""},
    {"Image3", "Frame1", {40, 24, 25, 33}, ""},
    {"Image4", "Frame1", {72, 24, 25, 33}, ""},
    {"Image5", "Frame1", {104, 24, 25, 33}, ""},
    {"Image6", "Frame1", {136, 24, 25, 33}, ""},
    {"Image7", "Frame1", {168, 24, 25, 33}, ""},
    {"Command1", "Frame1", {40, 80, 121, 33}, ""},
    {"Command3", "Frame1", {40, 120, 121, 33}, ""},
    {"Command2", "Frame1", {40, 184, 121, 33}, "Remove Note"},
};

QString shownCaption(QWidget* w) {
  if (auto* box = qobject_cast<QGroupBox*>(w)) return box->title();
  if (auto* label = qobject_cast<QLabel*>(w)) return label->text();
  if (auto* button = qobject_cast<QPushButton*>(w)) return button->text();
  if (auto* edit = qobject_cast<QLineEdit*>(w)) return edit->text();
  if (auto* edit = qobject_cast<QPlainTextEdit*>(w)) return edit->toPlainText();
  return {};
}

TEST_F(WindowTest, EveryControlOfTheInventoryStandsInItsContainerAtItsPlaceWithItsCaption) {
  for (const Placed& p : kInventory) {
    SCOPED_TRACE(p.control);
    QWidget* w = widget(p.control);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->parentWidget()->objectName(), p.container);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(shownCaption(w), p.caption);
    // A label whose one word is wider in the desktop's font than designed grows
    // away from its alignment; everything else is exactly where it was designed.
    if (qobject_cast<QLabel*>(w)) {
      const QRect r = w->geometry();
      EXPECT_TRUE(r.contains(p.rect)) << r.x() << "," << r.y() << " " << r.width() << "x" << r.height();
      EXPECT_EQ(r.top(), p.rect.top());
      EXPECT_EQ(r.height(), p.rect.height());
    } else {
      EXPECT_EQ(w->geometry(), p.rect);
    }
  }
}

TEST_F(WindowTest, TheWindowHasItsCaptionClientAreaAndGreyGround) {
  EXPECT_EQ(view->windowTitle(), "Quaverly");
  EXPECT_EQ(view->clientArea()->size(), QSize(792, 642));  // 11880 x 9630 twips
  EXPECT_EQ(view->clientArea()->palette().color(QPalette::Window), QColor(0xC0, 0xC0, 0xC0));
  EXPECT_EQ(form->window.clientWidth(), 11880);
  EXPECT_EQ(form->window.clientHeight(), 9630);
}

TEST_F(WindowTest, FramesHaveBoldCaptionsAndTheNoteNameIsLarge) {
  for (const char* name : {"Frame1", "Frame2", "Frame3", "Frame4", "Frame5", "Frame6"}) {
    SCOPED_TRACE(name);
    const QFont font = widget(name)->font();
    EXPECT_TRUE(font.bold());
    EXPECT_DOUBLE_EQ(font.pointSizeF(), 9.75);
  }
  EXPECT_TRUE(widget("Label8")->font().bold());
  EXPECT_DOUBLE_EQ(widget("Label8")->font().pointSizeF(), 18);
  EXPECT_FALSE(widget("Label1")->font().bold());
  EXPECT_TRUE(widget<QLabel>("Label5")->alignment() & Qt::AlignRight);
  EXPECT_TRUE(widget<QLineEdit>("Text10")->alignment() & Qt::AlignHCenter);
  EXPECT_NE(widget<QPlainTextEdit>("Text6"), nullptr);
  EXPECT_NE(widget<QPlainTextEdit>("Text9"), nullptr);
}

TEST_F(WindowTest, TheKeyboardAndTheTabStripStandWhereTheLayoutRulePutsThem) {
  const TwipScale s(96);
  EXPECT_EQ(widget("TS1")->geometry(), QRect(8, 16, s.px(form->TS1.Width()), 241));
  EXPECT_EQ(widget("Image1")->geometry(), QRect(s.px(form->Image1.Left()), 272, s.px(form->Image1.Width()), 105));
}

TEST_F(WindowTest, TheTrackGridCoversTheTabStripsClientAreaBelowTheRealTabs) {
  QTabBar* tabs = widget<TabStripView>("TS1")->tabBar();
  ASSERT_EQ(tabs->count(), 1);
  EXPECT_EQ(tabs->tabText(0), "Track 1");
  // The model's tab height holds the real tabs, so the grid does not cover them.
  EXPECT_GE(TwipScale(96).px(form->TS1.tabHeight()), tabs->sizeHint().height());
  GridView* grid = gridView(1);
  ASSERT_NE(grid, nullptr);
  const TwipScale s(96);
  EXPECT_EQ(grid->geometry(), QRect(s.px(form->TS1.ClientLeft()), s.px(form->TS1.ClientTop()),
                                    s.px(form->TS1.ClientWidth()), s.px(form->TS1.ClientHeight())));
  EXPECT_GE(grid->geometry().top(), widget("TS1")->geometry().top() + tabs->geometry().bottom());
  EXPECT_TRUE(grid->isVisible());
  EXPECT_FALSE(gridView(0)->isVisible());  // the template
}

TEST_F(WindowTest, TheMenusHoldTheirEntriesInOrderWithMnemonicsAndNoShortcuts) {
  const QList<QAction*> bar = view->menuBar()->actions();
  ASSERT_EQ(bar.size(), 2);
  EXPECT_EQ(bar[0]->text(), "&File");
  EXPECT_EQ(bar[1]->text(), "&Help");
  auto entries = [](QAction* menu) {
    QStringList texts;
    for (QAction* a : menu->menu()->actions()) {
      EXPECT_TRUE(a->shortcut().isEmpty()) << a->text().toStdString();
      texts << (a->isSeparator() ? "-" : a->text());
    }
    return texts;
  };
  EXPECT_EQ(entries(bar[0]), QStringList({"&New", "&Open", "-", "Sa&ve", "Sav&e As", "-", "E&xit"}));
  EXPECT_EQ(entries(bar[1]), QStringList({"A&bout"}));
}

TEST_F(WindowTest, MenuEntriesReachTheirModels) {
  int exits = ports.app.quits;
  view->findChild<QAction*>("exita")->trigger();
  EXPECT_EQ(ports.app.quits, exits + 1);
  view->findChild<QAction*>("saveaa")->trigger();
  ASSERT_FALSE(ports.files.asked.empty());
  EXPECT_EQ(ports.files.asked.back().title, "Save As");
}

TEST_F(WindowTest, PictureControlsTakeNoFocusAndButtonsDo) {
  for (const char* name : {"Image1", "Image2", "Image7", "Image8"}) EXPECT_EQ(widget(name)->focusPolicy(), Qt::NoFocus) << name;
  for (const char* name : {"Command7", "Command1", "Command4", "VScroll1"})
    EXPECT_TRUE(widget(name)->focusPolicy() & Qt::ClickFocus) << name;
}

TEST_F(WindowTest, ClosingTheWindowIsTheModelsUnload) {
  const int quits = ports.app.quits;
  view->close();
  EXPECT_EQ(ports.app.quits, quits + 1);
}

}  // namespace
}  // namespace quaverly::ui::testing
