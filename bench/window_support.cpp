#include "window_support.h"

#include <QApplication>

#include "ui/grid_stack.h"

namespace quaverly::bench {

BenchWindow::BenchWindow() : editor_(std::make_unique<ui::Editor>(audio_, ui::TwipScale(96))) {
  editor_->start();
  settle();
}

ui::GridView* BenchWindow::frontView() { return editor_->window().grids()->view(form().tracks.selectedNumber()); }

void BenchWindow::settle() {
  QApplication::sendPostedEvents();
  QApplication::processEvents();
  // Views of grids that left the window go as the event loop would take
  // them; until then they keep their grids.
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  if (ui::GridView* view = frontView()) view->viewport()->repaint();
  QApplication::processEvents();
}

}  // namespace quaverly::bench
