// What the history of changes costs: a step of a 1,000-column removal undone
// and redone in a long track, the step an Open of a large score records and
// gives back, and the bytes the history holds for many single-note steps.
#include <benchmark/benchmark.h>

#include <functional>

#include "bench_sizes.h"
#include "bench_support.h"

namespace quaverly::bench {
namespace {

constexpr int kRemovedColumns = 1000;

// A track of N notes whose first 1,000 columns were just removed, as one
// step of the history; `timed` takes that step back and makes it again, in
// either order, timing one of the two. The track gets its notes back at the
// end, and the history is forgotten, for the next benchmark on it.
void timeRemovalStep(benchmark::State& state, const std::function<double(MainWindow&)>& timed) {
  MainWindow& form = formWithTrack(state.range(0));
  Grid& grid = form.trackGrids(1);
  const int cols = grid.Cols();
  form.history.clear();
  grid.setCol(1);
  grid.setColSel(kRemovedColumns);
  form.removeSelection();
  for (auto _ : state) state.SetIterationTime(timed(form));
  if (grid.Cols() != cols - kRemovedColumns) state.SkipWithError("the removal was not made again");
  form.undo();
  if (grid.Cols() != cols) state.SkipWithError("the removal was not taken back");
  form.history.clear();
}

double timedUndo(MainWindow& form) {
  const Stopwatch watch;
  form.undo();
  const double seconds = watch.seconds();
  form.redo();
  return seconds;
}

double timedRedo(MainWindow& form) {
  form.undo();
  const Stopwatch watch;
  form.redo();
  return watch.seconds();
}

void undo_remove_1000(benchmark::State& state) { timeRemovalStep(state, timedUndo); }
void redo_remove_1000(benchmark::State& state) { timeRemovalStep(state, timedRedo); }

// The score of N notes opened (the empty score before it is the step);
// Undo and Redo of that Open, timed together.
void undo_redo_open(benchmark::State& state) {
  BenchForm bf;
  MainWindow& form = bf.form();
  const std::string path = scoreFile(state.range(0)).string();
  bf.answerFileDialog(path);
  form.open();
  for (auto _ : state) {
    form.undo();
    form.redo();
  }
  if (form.fileName != path || form.history.undoLabel() != "Open") state.SkipWithError("the Open was not made again");
}

// What Open adds to reading the file: the score on screen (N notes) taken
// out whole and kept as the step, with nothing built in its place; then
// Undo puts it back. Both timed together.
void open_step_kept_and_undone(benchmark::State& state) {
  BenchForm bf;
  MainWindow& form = bf.form();
  const std::string path = scoreFile(state.range(0)).string();
  bf.answerFileDialog(path);
  form.open();
  for (auto _ : state) {
    form.replaceScore("Open", [] { return true; });
    form.undo();
  }
  if (form.fileName != path) state.SkipWithError("Undo did not bring the score back");
}

// N notes put by clicks on the keyboard, each a step of the history; the
// figure is the bytes the history gives back when it is forgotten. The time
// is that of the N clicks.
void history_memory(benchmark::State& state) {
  const long notes = state.range(0);
  for (auto _ : state) {
    BenchForm bf;
    MainWindow& form = bf.form();
    const Stopwatch watch;
    for (long i = 0; i < notes; ++i) {
      // Across the white keys of the lower zone, so that every click puts a note.
      form.keyboard.userMouseMove(0, 0, 200.0f + static_cast<float>(i % 50) * 230.0f, 1300.0f);
      form.keyboard.userClick();
    }
    state.SetIterationTime(watch.seconds());
    if (form.history.steps() != static_cast<std::size_t>(notes)) {
      state.SkipWithError("not every click was a step");
      return;
    }
    const double withHistory = bytesInUse();
    form.history.clear();
    state.counters["history_bytes"] = withHistory - bytesInUse();
  }
}

void registerAll() {
  // Size by size, so that each long track is built once for both.
  for (long size : {10000L, 100000L, 1000000L}) {
    registerAtSizes("undo_remove_1000", undo_remove_1000, {size}, {.manualTime = true});
    registerAtSizes("redo_remove_1000", redo_remove_1000, {size}, {.manualTime = true});
  }
  registerAtSizes("undo_redo_open", undo_redo_open, {100000L});
  registerAtSizes("open_step_kept_and_undone", open_step_kept_and_undone, {100000L});
  registerAtSizes("history_memory", history_memory, {10000L}, {.manualTime = true, .onePerRepetition = true});
}
const Registration registration(registerAll);

}  // namespace
}  // namespace quaverly::bench
