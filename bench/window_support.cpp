#include "window_support.h"

#include <QApplication>

#include "ui/grid_stack.h"

namespace quaverly::bench {

BenchWindow::BenchWindow() : editor_(std::make_unique<ui::Editor>(audio_, ui::TwipScale(96))) {
  qApp->installEventFilter(this);
  editor_->start();
  settle();
}

BenchWindow::~BenchWindow() { qApp->removeEventFilter(this); }

ui::GridView* BenchWindow::frontView() { return editor_->window().grids()->view(form().tracks.selectedNumber()); }

bool BenchWindow::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Paint) painted_.insert(watched);
  return false;
}

bool BenchWindow::settle() {
  QApplication::sendPostedEvents();
  QApplication::processEvents();
  // Views of grids that left the window go as the event loop would take
  // them; until then they keep their grids.
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  const ui::GridView* view = frontView();
  const bool painted = view && painted_.count(view->viewport()) > 0;
  painted_.clear();
  return painted;
}

void BenchWindow::repaintFront() {
  if (ui::GridView* view = frontView()) view->viewport()->repaint();
}

}  // namespace quaverly::bench
