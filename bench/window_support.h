#pragma once
// The real editor window (offscreen) for the benchmarks: started, and fed
// events until it is idle, as its own event loop would feed them, so that the
// paints it asked for happen then and only those.
#include <QObject>
#include <memory>
#include <set>

#include "support/scripted_ports.h"
#include "ui/editor.h"
#include "ui/grid_view.h"

namespace quaverly::bench {

class BenchWindow : public QObject {
 public:
  BenchWindow();
  ~BenchWindow() override;
  ui::Editor& editor() { return *editor_; }
  MainWindow& form() { return editor_->form(); }
  ui::GridView* frontView();
  // Lets the window handle everything it was sent, its paints included.
  // Returns whether the grid in front was painted since the last settle.
  bool settle();
  // Paints the grid in front whole, now, as when the window is uncovered.
  void repaintFront();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  testing::ScriptedAudio audio_;
  std::unique_ptr<ui::Editor> editor_;
  // What received a paint event since the last settle; only compared, never used.
  std::set<const QObject*> painted_;
};

}  // namespace quaverly::bench
