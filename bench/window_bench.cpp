// The real Qt window (offscreen): a score opened until its grid is drawn and
// the event loop idle, and the grid scrolled from its first column to its last.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QScrollBar>

#include "bench_support.h"
#include "scorefile/file_io.h"
#include "scorefile/score_builder.h"
#include "scorefile/score_parser.h"
#include "ui/editor.h"
#include "ui/grid_stack.h"

namespace quaverly::bench {
namespace {

struct SilentAudio : AudioPort {
  bool musicStart() override { return true; }
  void soundStart() override {}
};

void sizes(benchmark::internal::Benchmark* b) {
  b->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
}

// What Open does once the dialog has named the file.
void openInto(Form1& form, const std::string& path) {
  const FileBytes file = readWholeFile(path, std::size_t{256} << 20);
  const ParsedScore parsed = parseScore(file.bytes);
  if (parsed.ok()) buildScore(form, parsed.score);
  form.fileName = path;
}

ui::GridView* frontView(ui::Editor& editor) {
  return editor.window().grids()->view(editor.form().tracks.selectedNumber());
}

// Lets the window handle everything it was sent, then paints the grid in front now.
void settle(ui::Editor& editor) {
  QApplication::sendPostedEvents();
  QApplication::processEvents();
  if (ui::GridView* view = frontView(editor)) view->viewport()->repaint();
  QApplication::processEvents();
}

void window_open(benchmark::State& state) {
  SilentAudio audio;
  ui::Editor editor(audio, ui::TwipScale(96));
  editor.start();
  settle(editor);
  const std::string path = scoreFile(state.range(0)).string();
  for (auto _ : state) {
    openInto(editor.form(), path);
    settle(editor);
  }
}
BENCHMARK(window_open)->Apply(sizes);

void window_scroll_to_end(benchmark::State& state) {
  SilentAudio audio;
  ui::Editor editor(audio, ui::TwipScale(96));
  editor.start();
  openInto(editor.form(), scoreFile(state.range(0)).string());
  settle(editor);
  ui::GridView* view = frontView(editor);
  QScrollBar* bar = view->horizontalScrollBar();
  constexpr int kSteps = 200;
  for (auto _ : state) {
    for (int i = 0; i <= kSteps; ++i) {
      bar->setValue(bar->minimum() + static_cast<int>((static_cast<long long>(bar->maximum() - bar->minimum()) * i) / kSteps));
      view->viewport()->repaint();
    }
    if (bar->value() != bar->maximum()) state.SkipWithError("the grid did not reach its end");
  }
}
BENCHMARK(window_scroll_to_end)->Apply(sizes);

}  // namespace
}  // namespace quaverly::bench
