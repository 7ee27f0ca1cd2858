// The window as built: every control of the inventory in its container at its
// place and size, with its caption, and the menus.
#include <QAction>
#include <QKeySequence>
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

// One row of the inventory: the control's object name, the object name of the widget that must be
// its direct parent, the geometry it must have in that parent, and the text it must show.
struct Placed {
  const char* control;
  const char* container;
  QRect rect;  // in pixels of its container at 96 dpi
  const char* caption;
};

// The inventory in pixels: twips / 15, rounded.
const Placed kInventory[] = {
    {"selectedNoteFrame", "clientArea", {8, 400, 193, 233}, "Selected Note"},
    {"restsFrame", "clientArea", {208, 400, 105, 145}, "Rests"},
    {"amplitudeFrame", "clientArea", {320, 400, 97, 233}, "Amplitude"},
    {"tracksFrame", "clientArea", {424, 400, 153, 105}, "Tracks"},
    {"envelopeFrame", "clientArea", {424, 512, 153, 121}, "Envelope Settings"},
    {"notesFrame", "clientArea", {584, 400, 201, 233}, "Notes"},
    {"openButton", "clientArea", {232, 568, 49, 25}, "Open"},
    {"saveButton", "clientArea", {232, 600, 49, 25}, "Save"},
    {"selectedNoteName", "selectedNoteFrame", {80, 16, 81, 33}, ""},
    {"noteLabel", "selectedNoteFrame", {8, 24, 65, 17}, "Note:"},
    {"durationLabel", "selectedNoteFrame", {8, 48, 65, 17}, "Duration:"},
    {"amplitudeLabel", "selectedNoteFrame", {8, 72, 65, 17}, "Amplitude:"},
    {"frequencyLabel", "selectedNoteFrame", {8, 96, 65, 17}, "Frequency:"},
    {"attackLabel", "selectedNoteFrame", {8, 120, 65, 17}, "Attack:"},
    {"releaseLabel", "selectedNoteFrame", {8, 144, 65, 17}, "Release:"},
    {"miscLabel", "selectedNoteFrame", {8, 168, 65, 17}, "Misc:"},
    {"durationBox", "selectedNoteFrame", {80, 48, 97, 19}, ""},
    {"amplitudeBox", "selectedNoteFrame", {80, 72, 97, 19}, ""},
    {"frequencyBox", "selectedNoteFrame", {80, 96, 97, 19}, ""},
    {"attackBox", "selectedNoteFrame", {80, 120, 97, 19}, ""},
    {"releaseBox", "selectedNoteFrame", {80, 144, 97, 19}, ""},
    {"miscBox", "selectedNoteFrame", {80, 168, 97, 57}, ""},
    {"wholeRestButton", "restsFrame", {16, 24, 33, 33}, ""},
    {"halfRestButton", "restsFrame", {56, 24, 33, 33}, ""},
    {"quarterRestButton", "restsFrame", {16, 64, 33, 33}, ""},
    {"eighthRestButton", "restsFrame", {56, 64, 33, 33}, ""},
    {"sixteenthRestButton", "restsFrame", {16, 104, 33, 33}, ""},
    {"thirtySecondRestButton", "restsFrame", {56, 104, 33, 33}, ""},
    {"defaultAmplitudeBox", "amplitudeFrame", {40, 22, 49, 19}, "70"},
    {"amplitudeSlider", "amplitudeFrame", {48, 48, 33, 177}, ""},
    {"amplitudeScale", "amplitudeFrame", {8, 64, 31, 145}, ""},
    {"addTrackButton", "tracksFrame", {8, 24, 137, 33}, "Add Track"},
    {"deleteTrackButton", "tracksFrame", {8, 64, 137, 33}, "Delete Track"},
    {"defaultAttackLabel", "envelopeFrame", {16, 24, 37, 17}, "Attack:"},
    {"defaultAttackBox", "envelopeFrame", {56, 24, 89, 19}, "0"},
    {"defaultReleaseLabel", "envelopeFrame", {8, 48, 45, 17}, "Release:"},
    {"defaultReleaseBox", "envelopeFrame", {56, 48, 89, 19}, "0"},
    {"defaultMiscLabel", "envelopeFrame", {24, 72, 25, 17}, "Misc:"},
    {"defaultMiscBox", "envelopeFrame", {56, 72, 89, 41}, ""},
    {"wholeNotePicture", "notesFrame", {8, 24, 25, 33}, ""},
    {"halfNotePicture", "notesFrame", {40, 24, 25, 33}, ""},
    {"quarterNotePicture", "notesFrame", {72, 24, 25, 33}, ""},
    {"eighthNotePicture", "notesFrame", {104, 24, 25, 33}, ""},
    {"sixteenthNotePicture", "notesFrame", {136, 24, 25, 33}, ""},
    {"thirtySecondNotePicture", "notesFrame", {168, 24, 25, 33}, ""},
    {"appendModeButton", "notesFrame", {40, 80, 121, 33}, ""},
    {"insertModeButton", "notesFrame", {40, 120, 121, 33}, ""},
    {"removeNoteButton", "notesFrame", {40, 184, 121, 33}, "Remove Note"},
};

// Gives the text a control shows, by trying its Qt type in turn: a frame's title, a label's or
// button's text, a line edit's text, or a plain text edit's whole contents. Any other widget, such
// as a slider or picture, gives an empty string, so it only matches rows whose caption is "". For
// example, defaultAmplitudeBox is a QLineEdit and must read "70".
QString shownCaption(QWidget* w) {
  if (auto* box = qobject_cast<QGroupBox*>(w)) return box->title();
  if (auto* label = qobject_cast<QLabel*>(w)) return label->text();
  if (auto* button = qobject_cast<QPushButton*>(w)) return button->text();
  if (auto* edit = qobject_cast<QLineEdit*>(w)) return edit->text();
  if (auto* edit = qobject_cast<QPlainTextEdit*>(w)) return edit->toPlainText();
  return {};
}

// Walks every inventory row; the trace names the failing control, so one run reports every
// misplaced control.
TEST_F(WindowTest, EveryControlOfTheInventoryStandsInItsContainerAtItsPlaceWithItsCaption) {
  for (const Placed& p : kInventory) {
    SCOPED_TRACE(p.control);
    QWidget* w = widget(p.control);
    // The rest of the loop body dereferences w, so a missing control ends the test here.
    ASSERT_NE(w, nullptr);
    // Compares the direct parent only, so a label inside selectedNoteFrame must be a child of the
    // frame itself, not of clientArea.
    EXPECT_EQ(w->parentWidget()->objectName(), p.container);
    EXPECT_TRUE(w->isVisible());
    // The rows with an empty caption pass only for widgets that show no text, or that show empty
    // text.
    EXPECT_EQ(shownCaption(w), p.caption);
    // A label whose one word is wider in the desktop's font than designed grows
    // away from its alignment; everything else is exactly where it was designed.
    if (qobject_cast<QLabel*>(w)) {
      // A label may only widen: its actual rectangle must contain the designed one, and its top
      // and height must match. For example, the right-aligned frequencyLabel, designed at 8,96
      // 65x17, may become 4,96 69x17, but not 8,97 65x17.
      const QRect r = w->geometry();
      // On failure, prints the actual x, y, width and height so the drift can be read off
      // directly.
      EXPECT_TRUE(r.contains(p.rect)) << r.x() << "," << r.y() << " " << r.width() << "x" << r.height();
      EXPECT_EQ(r.top(), p.rect.top());
      EXPECT_EQ(r.height(), p.rect.height());
    } else {
      // Every other control must match the designed rectangle exactly, position and size.
      EXPECT_EQ(w->geometry(), p.rect);
    }
  }
}

// The client area is 792x642 pixels at 96 dpi, which is the model's 11880x9630 twips divided by
// 15; the ground is the grey C0C0C0.
TEST_F(WindowTest, TheWindowHasItsCaptionClientAreaAndGreyGround) {
  EXPECT_EQ(view->windowTitle(), "Quaverly");
  EXPECT_EQ(view->clientArea()->size(), QSize(792, 642));  // 11880 x 9630 twips
  EXPECT_EQ(view->clientArea()->palette().color(QPalette::Window), QColor(0xC0, 0xC0, 0xC0));
  EXPECT_EQ(form->window.clientWidth(), 11880);
  EXPECT_EQ(form->window.clientHeight(), 9630);
}

// The six frames use a bold 9.75 point font, and selectedNoteName uses a bold 18 point one. The
// typed lookups at the end check that both misc boxes are multi-line QPlainTextEdit controls.
TEST_F(WindowTest, FramesHaveBoldCaptionsAndTheNoteNameIsLarge) {
  for (const char* name : {"notesFrame", "tracksFrame", "selectedNoteFrame", "envelopeFrame", "amplitudeFrame", "restsFrame"}) {
    SCOPED_TRACE(name);
    const QFont font = widget(name)->font();
    EXPECT_TRUE(font.bold());
    EXPECT_DOUBLE_EQ(font.pointSizeF(), 9.75);
  }
  EXPECT_TRUE(widget("selectedNoteName")->font().bold());
  EXPECT_DOUBLE_EQ(widget("selectedNoteName")->font().pointSizeF(), 18);
  EXPECT_FALSE(widget("noteLabel")->font().bold());
  EXPECT_TRUE(widget<QLabel>("frequencyLabel")->alignment() & Qt::AlignRight);
  EXPECT_TRUE(widget<QLineEdit>("defaultAmplitudeBox")->alignment() & Qt::AlignHCenter);
  EXPECT_NE(widget<QPlainTextEdit>("miscBox"), nullptr);
  EXPECT_NE(widget<QPlainTextEdit>("defaultMiscBox"), nullptr);
}

// Width of the tab strip and left edge of the keyboard come from the model, because the layout
// rule moves them. Their y positions and heights stay at the designed values.
TEST_F(WindowTest, TheKeyboardAndTheTabStripStandWhereTheLayoutRulePutsThem) {
  const TwipScale s(96);
  EXPECT_EQ(widget("trackTabs")->geometry(), QRect(8, 16, s.px(form->trackTabs.Width()), 241));
  EXPECT_EQ(widget("keyboard")->geometry(), QRect(s.px(form->keyboard.Left()), 272, s.px(form->keyboard.Width()), 105));
}

TEST_F(WindowTest, TheTrackGridCoversTheTabStripsClientAreaBelowTheRealTabs) {
  QTabBar* tabs = widget<TabStripView>("trackTabs")->tabBar();
  ASSERT_EQ(tabs->count(), 1);
  EXPECT_EQ(tabs->tabText(0), "Track 1");
  // The bar is as tall as its tabs, and the tab lies wholly on it.
  EXPECT_EQ(tabs->height(), tabs->sizeHint().height());
  EXPECT_TRUE(tabs->rect().contains(tabs->tabRect(0)));
  // The model's tab height holds the real tabs, so the grid does not cover them.
  EXPECT_GE(TwipScale(96).px(form->trackTabs.tabHeight()), tabs->sizeHint().height());
  GridView* grid = gridView(1);
  ASSERT_NE(grid, nullptr);
  const TwipScale s(96);
  // The grid's geometry is exactly the model's tab client rectangle, each side converted from
  // twips to pixels.
  EXPECT_EQ(grid->geometry(), QRect(s.px(form->trackTabs.ClientLeft()), s.px(form->trackTabs.ClientTop()),
                                    s.px(form->trackTabs.ClientWidth()), s.px(form->trackTabs.ClientHeight())));
  // In client-area coordinates, the grid's top must be at or below the tab strip's top plus the
  // bar's bottom edge.
  EXPECT_GE(grid->geometry().top(), widget("trackTabs")->geometry().top() + tabs->geometry().bottom());
  EXPECT_TRUE(grid->isVisible());
  EXPECT_FALSE(gridView(0)->isVisible());  // the template
}

TEST_F(WindowTest, TheMenusHoldTheirEntriesInOrderWithMnemonicsAndOnlyUndoAndRedoHaveShortcuts) {
  const QList<QAction*> bar = view->menuBar()->actions();
  ASSERT_EQ(bar.size(), 3);
  EXPECT_EQ(bar[0]->text(), "&File");
  EXPECT_EQ(bar[1]->text(), "&Edit");
  EXPECT_EQ(bar[2]->text(), "&Help");
  // Collects a menu's entry texts, with "-" for separators. Along the way it checks that only the
  // undo and redo entries carry a shortcut.
  auto entries = [](QAction* menu) {
    QStringList texts;
    for (QAction* a : menu->menu()->actions()) {
      const bool standard = a->objectName() == "undoMenuItem" || a->objectName() == "redoMenuItem";
      EXPECT_EQ(a->shortcut().isEmpty(), !standard) << a->text().toStdString();
      texts << (a->isSeparator() ? "-" : a->text());
    }
    return texts;
  };
  // The "&" marks each mnemonic letter, so Save and Save As use V and E and do not clash within
  // the File menu.
  EXPECT_EQ(entries(bar[0]), QStringList({"&New", "&Open", "-", "Sa&ve", "Sav&e As", "-", "E&xit"}));
  EXPECT_EQ(entries(bar[1]), QStringList({"&Undo", "&Redo"}));
  EXPECT_EQ(entries(bar[2]), QStringList({"A&bout"}));
  // The desktop's own keys for them.
  EXPECT_EQ(view->findChild<QAction*>("undoMenuItem")->shortcut(), QKeySequence(QKeySequence::Undo));
  EXPECT_EQ(view->findChild<QAction*>("redoMenuItem")->shortcut(), QKeySequence(QKeySequence::Redo));
}

// Exit must add exactly one to the recorded quit count, and Save As must put a file request titled
// "Save As" to the files port.
TEST_F(WindowTest, MenuEntriesReachTheirModels) {
  int exits = ports.app.quits;
  view->findChild<QAction*>("exitMenuItem")->trigger();
  EXPECT_EQ(ports.app.quits, exits + 1);
  view->findChild<QAction*>("saveAsMenuItem")->trigger();
  // Checked first because back() on an empty list would be undefined.
  ASSERT_FALSE(ports.files.asked.empty());
  EXPECT_EQ(ports.files.asked.back().title, "Save As");
}

// Pictures must never take focus. Buttons and the slider need at least click focus, tested as a
// bit of the policy, so stronger policies that include it also pass.
TEST_F(WindowTest, PictureControlsTakeNoFocusAndButtonsDo) {
  for (const char* name : {"keyboard", "wholeNotePicture", "thirtySecondNotePicture", "amplitudeScale"}) EXPECT_EQ(widget(name)->focusPolicy(), Qt::NoFocus) << name;
  for (const char* name : {"wholeRestButton", "appendModeButton", "addTrackButton", "amplitudeSlider"})
    EXPECT_TRUE(widget(name)->focusPolicy() & Qt::ClickFocus) << name;
}

// Closing the window counts as one quit, the same path Exit takes.
TEST_F(WindowTest, ClosingTheWindowIsTheModelsUnload) {
  const int quits = ports.app.quits;
  view->close();
  EXPECT_EQ(ports.app.quits, quits + 1);
}

}  // namespace
}  // namespace quaverly::ui::testing
