// A click on the middle of a key as it is drawn enters that key, whatever
// width the keyboard area got from start-up, New or Open, at every scale. The
// keys are found in the picture the window shows, never in the key map.
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <set>
#include <vector>

#include "assets/pictures.h"
#include "model/key_map.h"
#include "model/note_table.h"
#include "window_fixture.h"

namespace quaverly::ui::testing {
namespace {

bool isInk(QRgb pixel) { return qGray(pixel) < 110; }
bool isIvory(QRgb pixel) { return qGray(pixel) > 200; }

// A run of device pixels along a row, first and last included.
struct Run {
  int first, last;
  int middle() const { return (first + last) / 2; }
};

std::vector<Run> runsAlongRow(const QImage& image, int y, bool (*inside)(QRgb), int minLength) {
  std::vector<Run> runs;
  int start = -1;
  for (int x = 0; x <= image.width(); ++x) {
    const bool in = x < image.width() && inside(image.pixel(x, y));
    if (in && start < 0) start = x;
    if (!in && start >= 0) {
      if (x - start >= minLength) runs.push_back({start, x - 1});
      start = -1;
    }
  }
  return runs;
}

// The run down a column of device pixels through row y.
Run runDownColumn(const QImage& image, int x, int y, bool (*inside)(QRgb)) {
  Run run{y, y};
  while (run.first > 0 && inside(image.pixel(x, run.first - 1))) --run.first;
  while (run.last + 1 < image.height() && inside(image.pixel(x, run.last + 1))) ++run.last;
  return run;
}

// The key a drawn shape should enter, and the middle of that shape in the
// widget's own (logical) pixels.
struct DrawnKey {
  int key;
  QPointF middle;
};

// Black keys are the wide dark runs across the upper part of the picture,
// white keys the light runs across its lower part, both left to right.
std::vector<DrawnKey> keysAsDrawn(const QImage& picture, std::size_t* blackFound, std::size_t* whiteFound) {
  std::set<int> whiteKeys;
  std::vector<int> whiteOrder, blackOrder;
  for (const KeyRange& range : keyRanges(KeyZone::Lower)) whiteKeys.insert(range.key), whiteOrder.push_back(range.key);
  for (const KeyRange& range : keyRanges(KeyZone::Upper))
    if (!whiteKeys.count(range.key)) blackOrder.push_back(range.key);

  const qreal ratio = picture.devicePixelRatio();
  // Wider than a gap between two white keys or the outline, narrower than any key.
  const int minLength = int(3 * ratio) + 1;
  std::vector<DrawnKey> keys;
  const int blackRow = picture.height() * 35 / 100;
  const std::vector<Run> black = runsAlongRow(picture, blackRow, isInk, minLength);
  for (std::size_t i = 0; i < black.size() && i < blackOrder.size(); ++i) {
    const int x = black[i].middle();
    const Run down = runDownColumn(picture, x, blackRow, isInk);
    keys.push_back({blackOrder[i], QPointF(x + 0.5, (down.first + down.last + 1) / 2.0) / ratio});
  }
  const int whiteRow = picture.height() * 85 / 100;
  const std::vector<Run> white = runsAlongRow(picture, whiteRow, isIvory, minLength);
  for (std::size_t i = 0; i < white.size() && i < whiteOrder.size(); ++i) {
    const int x = white[i].middle();
    const Run down = runDownColumn(picture, x, whiteRow, isIvory);
    keys.push_back({whiteOrder[i], QPointF(x + 0.5, (down.first + down.last + 1) / 2.0) / ratio});
  }
  *blackFound = black.size();
  *whiteFound = white.size();
  return keys;
}

// Keys whose ranges lie wholly inside an area of this width.
std::size_t keysInside(KeyZone zone, double areaWidth, bool white) {
  std::set<int> whiteKeys;
  for (const KeyRange& range : keyRanges(KeyZone::Lower)) whiteKeys.insert(range.key);
  std::size_t n = 0;
  for (const KeyRange& range : keyRanges(zone))
    if (range.high < areaWidth && whiteKeys.count(range.key) == std::size_t(white)) ++n;
  return n;
}

class KeyboardClickTest : public WindowTest, public ::testing::WithParamInterface<int> {
 protected:
  TwipScale twipScale() const override { return TwipScale(GetParam()); }

  // The window's client area made this many twips wide, as a user drags it.
  void resizeClientTo(int twips) {
    view->resize(twipScale().px(twips), view->height());
    QApplication::processEvents();
  }

  void openScore() {
    const QString path = dir.filePath("tune.sco");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("i1 0 1 70 440 0 0\r\ni1 1 0.5 70 523.25113 0 0\r\n");
    file.close();
    ports.files.answers.push_back(path.toStdString());
    form->open();
    ASSERT_EQ(form->fileName, path.toStdString());
  }

  // Keyboard.bmp beside the program, made for the window's designed width as the build makes it.
  void putKeyboardFileBesideTheProgram() {
    const QSize designed(2 * 777, 2 * 105);
    ASSERT_TRUE(assets::renderKeyboard(designed).save(dir.filePath("Keyboard.bmp"), "BMP"));
    ports.app.folder = dir.path().toStdString();
  }

  // Clicks the middle of every drawn key that is in sight and checks the key it enters.
  void everyDrawnKeyEntersItself() {
    QWidget* keyboard = widget("keyboard");
    QApplication::processEvents();
    const QImage picture = keyboard->grab().toImage();
    const double areaWidth = form->keyboard.Width();
    std::size_t blackFound = 0, whiteFound = 0;
    const std::vector<DrawnKey> keys = keysAsDrawn(picture, &blackFound, &whiteFound);
    if (areaWidth > keyRanges(KeyZone::Lower).back().low) {
      EXPECT_EQ(blackFound, 36u);
      EXPECT_EQ(whiteFound, 52u);
    } else {
      EXPECT_GE(blackFound, keysInside(KeyZone::Upper, areaWidth, false));
      EXPECT_GE(whiteFound, keysInside(KeyZone::Lower, areaWidth, true));
    }
    const QRegion inSight = keyboard->visibleRegion();
    int clicked = 0;
    for (const DrawnKey& drawn : keys) {
      const QPoint at = drawn.middle.toPoint();
      if (!inSight.contains(at)) continue;
      form->entry.noteIndex = 0;
      QTest::mouseClick(keyboard, Qt::LeftButton, {}, at);
      EXPECT_EQ(form->entry.noteIndex, drawn.key) << "drawn " << noteTable().names[drawn.key] << " at " << at.x() << ","
                                            << at.y() << " entered " << noteTable().names[form->entry.noteIndex];
      ++clicked;
    }
    EXPECT_GT(clicked, 60);
  }

  QTemporaryDir dir;
};

TEST_P(KeyboardClickTest, TheMiddleOfEveryDrawnKeyEntersThatKey) {
  struct Case {
    const char* how;
    std::function<void()> reach;
  };
  const Case cases[] = {
      {"start-up on the offscreen desktop", [] {}},
      {"New on a window widened to 15000 twips",
       [this] {
         resizeClientTo(15000);
         form->newScore();
       }},
      {"Open on a window narrowed to 10500 twips",
       [this] {
         resizeClientTo(10500);
         openScore();
       }},
      // The offscreen desktop draws no borders; under a window manager's
      // borders of 60 twips the designed client area is 12000 twips outside.
      {"the width start-up gives under borders of 60 twips", [this] { form->keyboard.setWidth(12000 - 360); }},
      {"New with Keyboard.bmp beside the program",
       [this] {
         putKeyboardFileBesideTheProgram();
         form->newScore();
       }},
      {"Open with Keyboard.bmp on a window widened to 13500 twips",
       [this] {
         putKeyboardFileBesideTheProgram();
         resizeClientTo(13500);
         openScore();
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    c.reach();
    SCOPED_TRACE(::testing::Message() << "area " << form->keyboard.Width() << " twips");
    everyDrawnKeyEntersItself();
  }
}

// Logical dots per inch: 1x, 1.5x and 2x. The device pixel ratio comes from
// the environment (the test runs again with QT_SCALE_FACTOR 1.5 and 2).
INSTANTIATE_TEST_SUITE_P(Scales, KeyboardClickTest, ::testing::Values(96, 144, 192));

}  // namespace
}  // namespace quaverly::ui::testing
