#pragma once
// A score file dropped on the main window opens as Open opens it. The window
// and its text boxes (which would otherwise take the file's address as
// text) let a drag of one local .sco file through to here; any other drag
// keeps its usual meaning.
#include <QObject>
#include <QString>

class QMimeData;
class QWidget;

namespace quaverly {
class MainWindow;
}

namespace quaverly::ui {

class ScoreFileDrop : public QObject {
 public:
  // Watches the window and the widgets in it.
  ScoreFileDrop(MainWindow& form, QWidget& window);

  // The local path of the one .sco file a drag carries; empty for anything else.
  static QString scoreFile(const QMimeData* data);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  MainWindow& form_;
};

}  // namespace quaverly::ui
