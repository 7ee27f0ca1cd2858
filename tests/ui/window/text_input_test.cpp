// Boxes, the slider and the pictures: typing reaches the model at every
// keystroke, Enter and the loss of the focus reach the amplitude box, a rest
// button and a track tab commit the box before their click and a picture
// does not.
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTabBar>
#include <string>
#include <vector>

#include "model/track_grid.h"
#include "ui/tab_strip_view.h"
#include "window_fixture.h"

namespace quaverly::ui::testing {
namespace {

TEST_F(WindowTest, TypingReachesTheModelAtEveryKeystroke) {
  struct Case {
    const char* box;
    TextBox& (*model)(MainWindow&);
    std::vector<std::string> seen;
  };
  const Case cases[] = {
      {"defaultAttackBox", [](MainWindow& f) -> TextBox& { return f.defaultAttackBox; }, {"0a", "0ab", "0ab1"}},
      {"defaultMiscBox", [](MainWindow& f) -> TextBox& { return f.defaultMiscBox; }, {"a", "ab", "ab1"}},
  };
  activate();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.box);
    TextBox& box = c.model(*form);
    std::vector<std::string> seen;
    Connection listening = box.Change.connect([&] { seen.push_back(box.Text()); });
    QWidget* editor = widget(c.box);
    editor->setFocus();
    QTest::keyClicks(editor, "ab1");
    listening.disconnect();
    EXPECT_EQ(seen, c.seen);
  }
}

// Typing Return in the multi-line box puts a lone "\n" into the model text. By contrast, text set
// by the program keeps its "\r\n", as the next test checks.
TEST_F(WindowTest, SeveralLinesTypedIntoAMultiLineBoxKeepTheirBreaks) {
  activate();
  QWidget* editor = widget("defaultMiscBox");
  editor->setFocus();
  QTest::keyClicks(editor, "one");
  QTest::keyClick(editor, Qt::Key_Return);
  QTest::keyClicks(editor, "two");
  EXPECT_EQ(form->defaultMiscBox.Text(), "one\ntwo");
}

// No activate() here, because nothing is typed and focus never matters. Each setText fires Change
// exactly once, which the count of 2 checks.
TEST_F(WindowTest, TextSetByTheProgramShowsWithoutComingBack) {
  int changes = 0;
  Connection releaseListener = form->defaultReleaseBox.Change.connect([&] { ++changes; });
  Connection miscListener = form->defaultMiscBox.Change.connect([&] { ++changes; });
  form->defaultReleaseBox.setText("12");
  form->defaultMiscBox.setText("a\r\nb");
  EXPECT_EQ(widget<QLineEdit>("defaultReleaseBox")->text(), "12");
  EXPECT_EQ(widget<QPlainTextEdit>("defaultMiscBox")->toPlainText(), "a\nb");
  EXPECT_EQ(changes, 2);
  EXPECT_EQ(form->defaultMiscBox.Text(), "a\r\nb");  // showing it did not write it back
}

TEST_F(WindowTest, EnterInTheAmplitudeBoxCommitsIt) {
  activate();
  std::vector<int> keys;
  Connection keyListener = form->defaultAmplitudeBox.KeyPress.connect([&](int k) { keys.push_back(k); });
  QLineEdit* box = widget<QLineEdit>("defaultAmplitudeBox");
  box->setFocus();
  // Selecting all first makes the typed digits replace the box's text rather than add to it.
  box->selectAll();
  QTest::keyClicks(box, "250");
  QTest::keyClick(box, Qt::Key_Return);
  EXPECT_EQ(keys, (std::vector<int>{'2', '5', '0', 13}));
  EXPECT_EQ(form->amplitudeSlider.Value(), 250);
  // The scroll bar runs opposite to the model value, its position being 16000 minus the amplitude,
  // so 250 shows as 15750.
  EXPECT_EQ(widget<QScrollBar>("amplitudeSlider")->value(), 16000 - 250);
}

// The keyboard and the palette picture take clicks without taking focus, so the box stays
// uncommitted through them. Only the rest button's press makes it lose focus, and its LostFocus is
// recorded before its Click.
TEST_F(WindowTest, ARestButtonCommitsTheAmplitudeBoxBeforeItsClickAndThePicturesDoNot) {
  activate();
  std::vector<std::string> events;
  Connection commitListener = form->defaultAmplitudeBox.LostFocus.connect([&] { events.push_back("commit"); });
  Connection restListener = form->quarterRestButton.Click.connect([&] { events.push_back("rest"); });
  Connection keyboardListener = form->keyboard.Click.connect([&] { events.push_back("key"); });
  Connection paletteListener = form->quarterNotePicture.Click.connect([&] { events.push_back("palette"); });
  QLineEdit* box = widget<QLineEdit>("defaultAmplitudeBox");
  box->setFocus();
  box->selectAll();
  QTest::keyClicks(box, "300");
  QTest::mouseClick(widget("keyboard"), Qt::LeftButton, {}, QPoint(400, 90));
  QTest::mouseClick(widget("quarterNotePicture"), Qt::LeftButton);
  EXPECT_TRUE(box->hasFocus());
  // The note put by the key carries the typed, uncommitted text.
  const Grid& track = form->trackGrids(1);
  // The newest note sits in the last column.
  EXPECT_EQ(track.textAt(4, track.Cols() - 1), "300");
  QTest::mouseClick(widget("quarterRestButton"), Qt::LeftButton);
  EXPECT_EQ(events, (std::vector<std::string>{"key", "palette", "commit", "rest"}));
  // The slider takes 300 only once the box has been committed.
  EXPECT_EQ(form->amplitudeSlider.Value(), 300);
}

// Tab numbers are 1-based, hence tabRect(c.tab - 1) below.
TEST_F(WindowTest, ATrackTabClickCommitsTheAmplitudeBoxAsLeavingItDoes) {
  activate();
  form->addTrack();  // Track 2
  QTabBar* tabs = widget<TabStripView>("trackTabs")->tabBar();
  struct Case {
    int tab;
    const char* typed;
    const char* committed;  // as the slider, which takes the value rounded, writes it back
    int slider;
  };
  // Another tab, the tab already selected, and back.
  for (const Case c : {Case{1, "55.5", "56", 56}, Case{1, "70.5", "70", 70}, Case{2, "99.5", "100", 100}}) {
    SCOPED_TRACE(c.typed);
    QLineEdit* box = widget<QLineEdit>("defaultAmplitudeBox");
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, c.typed);
    // A pointer at the tab's middle reaches the tab bar, not what lies under it.
    const QPoint middle = tabs->tabRect(c.tab - 1).center();
    // The tab bar must be the topmost widget at that point, or the click would land on whatever
    // covers it.
    EXPECT_EQ(view->childAt(tabs->mapTo(view.get(), middle)), tabs);
    QTest::mouseClick(tabs, Qt::LeftButton, {}, middle);
    EXPECT_FALSE(box->hasFocus());
    EXPECT_EQ(form->trackTabs.SelectedIndex(), c.tab);
    EXPECT_EQ(form->defaultAmplitudeBox.Text(), c.committed);
    EXPECT_EQ(form->amplitudeSlider.Value(), c.slider);
    // The next note takes the committed amplitude.
    QTest::mouseClick(widget("keyboard"), Qt::LeftButton, {}, QPoint(400, 90));
    // The note goes into the grid of whichever track is now selected, so the lookup follows the
    // tab just clicked.
    const Grid& track = form->trackGrids(form->tracks.selectedNumber());
    EXPECT_EQ(track.textAt(kRowAmplitude, track.Cols() - 1), c.committed);
  }
}

TEST_F(WindowTest, PointerPositionsOverTheKeyboardArriveInTwipsOfItsArea) {
  QWidget* keyboard = widget("keyboard");
  // (QTest takes a null point for the widget's centre.)
  for (const QPoint px : {QPoint(1, 1), QPoint(100, 50), QPoint(keyboard->width() - 1, keyboard->height() - 1)}) {
    SCOPED_TRACE(px.x());
    QTest::mouseMove(keyboard, px);
    EXPECT_FLOAT_EQ(form->mouseX, static_cast<float>(px.x() * form->keyboard.Width() / double(keyboard->width())));
    EXPECT_FLOAT_EQ(form->mouseY, static_cast<float>(px.y() * form->keyboard.Height() / double(keyboard->height())));
  }
}

TEST_F(WindowTest, TheSliderRunsFromItsTopEndAtMinToMaxAtTheBottom) {
  auto* slider = widget<QScrollBar>("amplitudeSlider");
  EXPECT_EQ(slider->orientation(), Qt::Vertical);
  EXPECT_EQ(slider->singleStep(), 1);
  EXPECT_EQ(slider->pageStep(), 20);
  struct Case {
    QAbstractSlider::SliderAction action;
    int value;
  };
  form->amplitudeSlider.setValue(70);
  // The model value starts at 70. Because the bar is inverted, SingleStepSub lowers the bar
  // position and raises the value to 71. PageStepAdd then moves the bar 20 the other way, giving
  // 71 - 20 = 51. The bar's minimum end is the model's 16000 and its maximum end is 0.
  for (const Case c : {Case{QAbstractSlider::SliderSingleStepSub, 71}, Case{QAbstractSlider::SliderPageStepAdd, 51},
                       Case{QAbstractSlider::SliderToMinimum, 16000}, Case{QAbstractSlider::SliderToMaximum, 0}}) {
    SCOPED_TRACE(c.value);
    slider->triggerAction(c.action);
    EXPECT_EQ(form->amplitudeSlider.Value(), c.value);
    // Every slider move is written back into the amplitude box as whole digits.
    EXPECT_EQ(form->defaultAmplitudeBox.Text(), std::to_string(c.value));
  }
}

}  // namespace
}  // namespace quaverly::ui::testing
