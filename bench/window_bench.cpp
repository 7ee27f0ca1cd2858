// The real Qt window (offscreen): a score opened through the window's own
// Open (once the dialog has named the file) until its grid is painted and the
// event loop idle; the grid scrolled from its first column to its last; a
// note inserted and removed at column 1 with the view's update and paint.
#include <benchmark/benchmark.h>

#include <QScrollBar>

#include "bench_sizes.h"
#include "bench_support.h"
#include "window_support.h"

namespace quaverly::bench {
namespace {

void window_open(benchmark::State& state) {
  BenchWindow window;
  const std::string path = scoreFile(state.range(0)).string();
  for (auto _ : state) {
    window.form().openFile(path);
    const bool painted = window.settle();
    if (window.form().fileName != path) state.SkipWithError("the score did not open");
    if (!painted) state.SkipWithError("the grid was not painted");
  }
}

void window_scroll_to_end(benchmark::State& state) {
  BenchWindow window;
  window.form().openFile(scoreFile(state.range(0)).string());
  window.settle();
  ui::GridView* view = window.frontView();
  QScrollBar* bar = view->horizontalScrollBar();
  constexpr int kSteps = 200;
  for (auto _ : state) {
    for (int i = 0; i <= kSteps; ++i) {
      bar->setValue(bar->minimum() + static_cast<int>((static_cast<long long>(bar->maximum() - bar->minimum()) * i) / kSteps));
      if (!window.settle()) state.SkipWithError("the grid was not painted");
    }
    if (bar->value() != bar->maximum()) state.SkipWithError("the grid did not reach its end");
  }
}

// A window whose track 1 holds N notes and is in front, kept between runs of
// one size. The last one is left to the end of the process: its widgets
// must not outlive the application object, which main destroys first.
BenchWindow& windowWithTrack(long notes) {
  static BenchWindow* kept = nullptr;
  static long keptNotes = -1;
  if (!kept || keptNotes != notes) {
    delete kept;
    kept = new BenchWindow;
    fillTrack(kept->form(), notes);
    kept->settle();
    keptNotes = notes;
  }
  return *kept;
}

// What a paint of the whole grid costs when nothing changed: an insert at
// column 1 moves every column in sight, so the two below paint about as much.
void window_repaint(benchmark::State& state) {
  BenchWindow& window = windowWithTrack(state.range(0));
  for (auto _ : state) {
    window.repaintFront();
    window.settle();
  }
}

// Insert a note at column 1, the view updated and painted. Column 1 is
// chosen, as a click would choose it, and Remove Note takes the note out
// again, both outside the figure.
void window_insert_at_1(benchmark::State& state) {
  BenchWindow& window = windowWithTrack(state.range(0));
  MainWindow& form = window.form();
  Grid& grid = form.trackGrids(1);
  form.setEntryMode(EntryMode::Insert);
  PieceCpu cpu(state);
  for (auto _ : state) {
    grid.setCol(1);
    window.settle();
    const Stopwatch watch;
    form.putColumn(grid, 40, 40);
    const bool painted = window.settle();
    state.SetIterationTime(watch.seconds());
    cpu.add(watch);
    if (!painted) state.SkipWithError("the grid was not painted");
    grid.setCol(1);
    grid.setColSel(1);
    form.removeSelection();
    window.settle();
  }
  form.setEntryMode(EntryMode::Append);
}

// Remove Note at column 1, the view updated and painted. Column 1 is
// chosen, as a click would choose it, and a note is inserted there again,
// both outside the figure.
void window_remove_one(benchmark::State& state) {
  BenchWindow& window = windowWithTrack(state.range(0));
  MainWindow& form = window.form();
  Grid& grid = form.trackGrids(1);
  PieceCpu cpu(state);
  for (auto _ : state) {
    grid.setCol(1);
    grid.setColSel(1);
    window.settle();
    const Stopwatch watch;
    form.removeSelection();
    const bool painted = window.settle();
    state.SetIterationTime(watch.seconds());
    cpu.add(watch);
    if (!painted) state.SkipWithError("the grid was not painted");
    form.setEntryMode(EntryMode::Insert);
    grid.setCol(1);
    form.putColumn(grid, 40, 40);
    form.setEntryMode(EntryMode::Append);
    window.settle();
  }
}

// The first 1,000 columns removed (one step), then Undo of it and its Redo,
// each with the view's update and paint, timed together.
void window_undo_redo_remove_1000(benchmark::State& state) {
  BenchWindow& window = windowWithTrack(state.range(0));
  MainWindow& form = window.form();
  Grid& grid = form.trackGrids(1);
  const int cols = grid.Cols();
  grid.setCol(1);
  grid.setColSel(1000);
  form.removeSelection();
  window.settle();
  PieceCpu cpu(state);
  for (auto _ : state) {
    const Stopwatch watch;
    form.undo();
    bool painted = window.settle();
    form.redo();
    painted = window.settle() && painted;
    state.SetIterationTime(watch.seconds());
    cpu.add(watch);
    if (!painted) state.SkipWithError("the grid was not painted");
  }
  form.undo();
  window.settle();
  form.history.clear();
  if (grid.Cols() != cols) state.SkipWithError("the removal was not taken back");
}

void registerAll() {
  const auto upTo100k = {1000L, 10000L, 100000L};
  registerAtSizes("window_open", window_open, upTo100k);
  registerAtSizes("window_scroll_to_end", window_scroll_to_end, upTo100k);
  registerAtSizes("window_repaint", window_repaint, {100000L}, {.manualTime = false});
  registerAtSizes("window_insert_at_1", window_insert_at_1, {1000L, 100000L}, {.manualTime = true});
  registerAtSizes("window_remove_one", window_remove_one, {1000L, 100000L}, {.manualTime = true});
  registerAtSizes("window_undo_redo_remove_1000", window_undo_redo_remove_1000, {100000L}, {.manualTime = true});
}
const Registration registration(registerAll);

}  // namespace
}  // namespace quaverly::bench
