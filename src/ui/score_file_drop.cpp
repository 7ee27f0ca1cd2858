#include "ui/score_file_drop.h"

#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QMimeData>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include "application/main_window.h"

namespace quaverly::ui {

ScoreFileDrop::ScoreFileDrop(MainWindow& form, QWidget& window) : QObject(&window), form_(form) {
  window.setAcceptDrops(true);
  window.installEventFilter(this);
  // Every widget there is now, scroll areas' viewports included: only the
  // boxes take drops, and a box takes them through its viewport.
  for (QWidget* child : window.findChildren<QWidget*>()) child->installEventFilter(this);
}

QString ScoreFileDrop::scoreFile(const QMimeData* data) {
  if (!data || !data->hasUrls() || data->urls().size() != 1) return {};
  const QUrl url = data->urls().first();
  if (!url.isLocalFile()) return {};
  const QString path = url.toLocalFile();
  return QFileInfo(path).suffix().compare(QStringLiteral("sco"), Qt::CaseInsensitive) == 0 ? path : QString();
}

bool ScoreFileDrop::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
      auto* drag = static_cast<QDragMoveEvent*>(event);
      if (scoreFile(drag->mimeData()).isEmpty()) return false;
      drag->acceptProposedAction();
      return true;
    }
    case QEvent::Drop: {
      auto* drop = static_cast<QDropEvent*>(event);
      const QString path = scoreFile(drop->mimeData());
      if (path.isEmpty()) return false;
      drop->acceptProposedAction();
      // Opened once the drop is over, so that a message about the file does
      // not keep the program the file came from waiting.
      QTimer::singleShot(0, this, [this, file = QFile::encodeName(QFileInfo(path).absoluteFilePath()).toStdString()] {
        form_.openFile(file);
      });
      return true;
    }
    default:
      return QObject::eventFilter(watched, event);
  }
}

}  // namespace quaverly::ui
