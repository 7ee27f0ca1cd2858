// The screenshot driver: builds the editor as the program does (with quiet
// audio services, so no warning stands in front of the window), enters a few
// notes and rests by clicking the window's own controls, selects one note,
// adds a track, and saves a picture of the window.
//   quaverly_screenshot <out.png>
#include <QApplication>
#include <QTest>
#include <cmath>
#include <cstdio>

#include "model/key_map.h"
#include "ui/app_icon.h"
#include "ui/editor.h"
#include "ui/grid_stack.h"
#include "ui/grid_view.h"
#include "ui/tab_strip_view.h"

namespace {

class QuietAudio : public quaverly::AudioPort {
 public:
  bool musicStart() override { return true; }
  void soundStart() override {}
};

// The middle of the key's range in the zone that holds it: white keys low
// on the picture, black keys high.
QPointF keyPosition(int key) {
  for (auto [zone, y] : {std::pair{quaverly::KeyZone::Lower, 1300.0}, std::pair{quaverly::KeyZone::Upper, 500.0}})
    for (const quaverly::KeyRange& r : quaverly::keyRanges(zone))
      if (r.key == key) {
        const double low = std::isfinite(r.low) ? r.low : r.high - 200;
        const double high = std::isfinite(r.high) ? r.high : r.low + 200;
        return {(low + high) / 2, y};
      }
  return {};
}

class Driver {
 public:
  explicit Driver(quaverly::ui::Editor& editor) : editor_(editor), window_(editor.window()) {}

  void click(const char* control) {
    QWidget* widget = window_.findChild<QWidget*>(control);
    if (!widget) {
      std::fprintf(stderr, "no control %s\n", control);
      return;
    }
    QTest::mouseClick(widget, Qt::LeftButton);
  }

  void key(int noteIndex) {
    QWidget* keyboard = window_.findChild<QWidget*>("keyboard");
    const quaverly::Image& model = editor_.form().keyboard;
    const QPointF twips = keyPosition(noteIndex);
    const QPoint at(static_cast<int>(twips.x() * keyboard->width() / model.Width()),
                    static_cast<int>(twips.y() * keyboard->height() / model.Height()));
    QTest::mouseClick(keyboard, Qt::LeftButton, {}, at);
  }

  void selectColumn(int track, int col) {
    quaverly::ui::GridView* grid = window_.grids()->view(track);
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->cellRect(0, col).center());
  }

  void selectTab(int index) {
    QTabBar* tabs = window_.findChild<quaverly::ui::TabStripView*>("trackTabs")->tabBar();
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(index).center());
  }

 private:
  quaverly::ui::Editor& editor_;
  quaverly::ui::MainWindowView& window_;
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <out.png>\n", argv[0]);
    return 2;
  }
  QApplication app(argc, argv);
  QApplication::setWindowIcon(quaverly::ui::appIcon());
  QuietAudio audio;
  quaverly::ui::Editor editor(audio);
  editor.start();
  if (!QTest::qWaitForWindowExposed(&editor.window())) return 1;

  Driver drive(editor);
  for (int key : {40, 44, 47, 52}) drive.key(key);  // quarter notes: C 3, E 3, G 3, C 4
  drive.click("quarterRestButton");                          // a quarter rest
  drive.click("eighthNotePicture");                            // eighth notes
  for (int key : {46, 49, 51, 54}) drive.key(key);  // F# 3, A 3, B 3, D 4
  drive.click("eighthRestButton");                         // an eighth rest
  drive.click("halfNotePicture");                            // a half note
  drive.key(50);                                    // A# 3, written as B flat
  drive.click("sixteenthNotePicture");                            // sixteenths in the bass
  for (int key : {28, 32, 35, 40}) drive.key(key);  // C 2, E 2, G 2, C 3
  drive.click("wholeNotePicture");                            // a whole note
  drive.key(52);
  drive.click("quarterNotePicture");                            // back to quarter notes
  drive.selectColumn(1, 2);                         // select E 3
  drive.click("addTrackButton");                          // Add Track
  drive.selectTab(0);

  QTest::qWait(50);
  const QString out = QString::fromLocal8Bit(argv[1]);
  if (!editor.window().grab().save(out, "PNG")) {
    std::fprintf(stderr, "could not write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
