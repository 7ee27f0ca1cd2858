// The screenshot driver: builds the editor as the program does (with quiet
// audio services, so no warning stands in front of the window), enters a few
// notes and rests by clicking the window's own controls, selects one note,
// adds a track, and saves a picture of the window.
//   quaverly_screenshot <out.png>
// Or, with what else the user sees, as the screen shows it:
//   quaverly_screenshot --edit-menu <out.png>
//     the same, then three notes removed and the Edit menu opened;
//   quaverly_screenshot --recovery <offer.png> <restored.png>
//     the same score left as the recovery copy of an editor that did not
//     end normally, offered at the next start, and the window once restored.
#include <QApplication>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>

#include "application/files/score_recovery.h"
#include "model/key_map.h"
#include "model/track_grid.h"
#include "scoreformat/score_writer.h"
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

  void openMenu(const char* title) {
    QMenuBar* bar = window_.findChild<QMenuBar*>();
    for (QAction* action : bar->actions())
      if (action->text() == QString::fromUtf8(title))
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(action).center());
  }

  void selectTab(int index) {
    QTabBar* tabs = window_.findChild<quaverly::ui::TabStripView*>("trackTabs")->tabBar();
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(index).center());
  }

 private:
  quaverly::ui::Editor& editor_;
  quaverly::ui::MainWindowView& window_;
};

// Saves the screen where the window lies, with what shows over it (menus, messages).
bool saveScreen(quaverly::ui::Editor& editor, const char* path) {
  const QRect area = editor.window().frameGeometry();
  const QPixmap screen = QGuiApplication::primaryScreen()->grabWindow(0, area.x(), area.y(), area.width(), area.height());
  if (screen.save(QString::fromLocal8Bit(path), "PNG")) return true;
  std::fprintf(stderr, "could not write %s\n", path);
  return false;
}

bool saveWindow(quaverly::ui::Editor& editor, const char* path) {
  if (editor.window().grab().save(QString::fromLocal8Bit(path), "PNG")) return true;
  std::fprintf(stderr, "could not write %s\n", path);
  return false;
}

// The score of the screenshot, entered through the window's controls.
void enterScore(Driver& drive) {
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
}

int editMenu(quaverly::ui::Editor& editor, Driver& drive, const char* out) {
  quaverly::Grid& grid = editor.form().trackGrids(1);
  grid.userDrag(quaverly::kRowName, 6, 8);
  editor.form().removeSelection();
  drive.openMenu("&Edit");
  QTest::qWait(200);
  return saveScreen(editor, out) ? 0 : 1;
}

int recovery(quaverly::ui::Editor& editor, const char* offerOut, const char* restoredOut) {
  QTemporaryDir state;
  const std::string folder = state.path().toStdString();
  const quaverly::ScoreText text = quaverly::scoreText(quaverly::snapshotOf(editor.form().tracks));
  if (!text.ok()) return 1;
  {
    // An editor that ends without removing its copy, as a crash leaves it
    // (its lock goes with it).
    auto crashed = std::make_unique<quaverly::RecoveryStore>(folder);
    crashed->keep(text.value(), "/home/anna/Music/waltz.sco");
    const std::filesystem::path copy = crashed->copyPath(), kept = copy.string() + ".kept";
    std::filesystem::copy_file(copy, kept);
    crashed.reset();
    std::filesystem::rename(kept, copy);
  }
  // The next start.
  editor.form().newScore();
  quaverly::RecoveryStore store(folder);
  quaverly::ScoreRecovery offer(editor.form(), store);
  bool saved = false;
  QTimer::singleShot(300, [&] {
    saved = saveScreen(editor, offerOut);
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
      for (QAbstractButton* button : box->buttons())
        if (box->buttonRole(button) == QMessageBox::AcceptRole) button->click();
  });
  offer.offerLeftCopies();
  QTest::qWait(100);
  return saved && saveWindow(editor, restoredOut) ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  const bool menu = argc == 3 && std::strcmp(argv[1], "--edit-menu") == 0;
  const bool recovered = argc == 4 && std::strcmp(argv[1], "--recovery") == 0;
  if (argc != 2 && !menu && !recovered) {
    std::fprintf(stderr, "usage: %s <out.png> | --edit-menu <out.png> | --recovery <offer.png> <restored.png>\n", argv[0]);
    return 2;
  }
  QApplication app(argc, argv);
  QApplication::setWindowIcon(quaverly::ui::appIcon());
  QuietAudio audio;
  quaverly::ui::Editor editor(audio);
  editor.start();
  if (!QTest::qWaitForWindowExposed(&editor.window())) return 1;

  Driver drive(editor);
  enterScore(drive);
  QTest::qWait(50);
  if (menu) return editMenu(editor, drive, argv[2]);
  if (recovered) return recovery(editor, argv[2], argv[3]);
  return saveWindow(editor, argv[1]) ? 0 : 1;
}
