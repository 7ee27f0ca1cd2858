#pragma once
// The real editor window (offscreen) for the benchmarks: started, fed events
// until it is idle, and its grid in front painted.
#include <memory>

#include "support/scripted_ports.h"
#include "ui/editor.h"
#include "ui/grid_view.h"

namespace quaverly::bench {

class BenchWindow {
 public:
  BenchWindow();
  ui::Editor& editor() { return *editor_; }
  MainWindow& form() { return editor_->form(); }
  ui::GridView* frontView();
  // Lets the window handle everything it was sent, then paints the grid in front now.
  void settle();

 private:
  testing::ScriptedAudio audio_;
  std::unique_ptr<ui::Editor> editor_;
};

}  // namespace quaverly::bench
