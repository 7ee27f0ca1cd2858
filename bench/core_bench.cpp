// Figures for the core from 1,000 to 1,000,000 notes, with the floors they
// are compared with.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>

#include "bench_sizes.h"
#include "bench_support.h"
#include "model/key_map.h"
#include "model/track_grid.h"
#include "scoreformat/score_parser.h"
#include "scoreformat/score_writer.h"

namespace quaverly::bench {
namespace {

// Floor for reading: every line read, and the seven numeric fields of each
// note line converted with the standard library.
void floor_line_scan(benchmark::State& state) {
  const auto& path = scoreFile(state.range(0));
  for (auto _ : state) {
    std::ifstream in(path, std::ios::binary);
    std::string line;
    double sum = 0;
    while (std::getline(in, line)) {
      if (line.empty() || line[0] != 'i') continue;
      const char* p = line.c_str() + 1;
      for (int field = 0; field < 7; ++field) {
        char* end = nullptr;
        sum += std::strtod(p, &end);
        p = end;
      }
    }
    benchmark::DoNotOptimize(sum);
  }
}

// Floor for writing: the same bytes through one buffered stream.
void floor_plain_write(benchmark::State& state) {
  const std::string& text = scoreText(state.range(0));
  const auto path = scratchFile("plain.sco");
  for (auto _ : state) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    out.close();
    benchmark::ClobberMemory();
  }
}

// Floor for Save: the same bytes replacing a file as safely as Save does it:
// a temporary file beside the target, written, given its mode, flushed to the
// disk, renamed over the target, and the folder flushed.
void floor_safe_replace(benchmark::State& state) {
  const std::string& text = scoreText(state.range(0));
  const auto target = scratchFile("safe.sco");
  const auto folder = target.parent_path();
  for (auto _ : state) {
    std::string temporary = (folder / ".safe.sco.XXXXXX").string();
    const int fd = ::mkstemp(temporary.data());
    const char* p = text.data();
    std::size_t left = text.size();
    while (left > 0) {
      const ssize_t n = ::write(fd, p, left);
      if (n <= 0) break;
      p += n;
      left -= static_cast<std::size_t>(n);
    }
    ::fchmod(fd, 0644);
    ::fsync(fd);
    ::close(fd);
    ::rename(temporary.c_str(), target.c_str());
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ::fsync(dir);
    ::close(dir);
  }
}

// The first note appended to a track after Open, when nothing has grown yet:
// each repetition opens the score afresh and times that one note.
void note_append(benchmark::State& state) {
  BenchForm bf;
  MainWindow& form = bf.form();
  const std::string path = scoreFile(state.range(0)).string();
  for (auto _ : state) {
    bf.answerFileDialog(path);
    form.open();
    Grid* grid = form.tracks.selectedGrid();
    if (!grid) {
      state.SkipWithError("the score did not open");
      return;
    }
    const int before = grid->Cols();
    const Stopwatch watch;
    form.putColumn(*grid, 40, 40);
    state.SetIterationTime(watch.seconds());
    if (grid->Cols() != before + 1) state.SkipWithError("no note was appended");
  }
}

// One note inserted at column 1 of a track of N notes; the real Remove Note
// takes it out again outside the figure.
void note_insert_at_1(benchmark::State& state) {
  MainWindow& form = formWithTrack(state.range(0));
  Grid& grid = form.trackGrids(1);
  const int cols = grid.Cols();
  form.setEntryMode(EntryMode::Insert);
  for (auto _ : state) {
    const Stopwatch watch;
    grid.setCol(1);
    form.putColumn(grid, 40, 40);
    state.SetIterationTime(watch.seconds());
    grid.setCol(1);
    grid.setColSel(1);
    form.removeSelection();
  }
  form.setEntryMode(EntryMode::Append);
  if (grid.Cols() != cols) state.SkipWithError("the track did not come back to its length");
}

// Remove Note of count columns from column 1, timed; the track must be
// count columns shorter afterwards.
void timeRemovalFromStart(benchmark::State& state, MainWindow& form, Grid& grid, int count) {
  const int cols = grid.Cols();
  const Stopwatch watch;
  grid.setCol(1);
  grid.setColSel(count);
  form.removeSelection();
  state.SetIterationTime(watch.seconds());
  if (grid.Cols() != cols - count) state.SkipWithError("Remove Note removed the wrong number of columns");
}

// Remove Note of one column at column 1 of a track of N notes; a note
// inserted there again outside the figure keeps the length.
void remove_one(benchmark::State& state) {
  MainWindow& form = formWithTrack(state.range(0));
  Grid& grid = form.trackGrids(1);
  for (auto _ : state) {
    timeRemovalFromStart(state, form, grid, 1);
    form.setEntryMode(EntryMode::Insert);
    grid.setCol(1);
    form.putColumn(grid, 40, 40);
    form.setEntryMode(EntryMode::Append);
  }
}

// Remove Note of 1,000 columns from column 1; as many appended again outside the figure.
void remove_1000(benchmark::State& state) {
  MainWindow& form = formWithTrack(state.range(0));
  Grid& grid = form.trackGrids(1);
  for (auto _ : state) {
    timeRemovalFromStart(state, form, grid, 1000);
    fillTrack(form, 1000);
  }
}

// The key under the pointer, over positions across the whole keyboard.
void keymap_lookup(benchmark::State& state) {
  float x = -100;
  for (auto _ : state) {
    benchmark::DoNotOptimize(keyAt(x, x < 6000 ? 500.0f : 1200.0f));
    x = x > 11800 ? -100 : x + 7.5f;
  }
}

// The file's text turned into a description of tracks and notes.
void parse(benchmark::State& state) {
  const std::string& text = scoreText(state.range(0));
  for (auto _ : state) {
    ParsedScore parsed = parseScore(text);
    if (!parsed.ok()) state.SkipWithError(parsed.error().what.c_str());
    benchmark::DoNotOptimize(parsed);
  }
}

// Open: the file read, parsed and built into tracks through the window's commands.
void open(benchmark::State& state) {
  BenchForm bf;
  const std::string path = scoreFile(state.range(0)).string();
  for (auto _ : state) {
    bf.answerFileDialog(path);
    bf.form().open();
    if (bf.form().fileName != path) state.SkipWithError("the score did not open");
  }
}

// Save As of the opened score.
void save(benchmark::State& state) {
  BenchForm bf;
  bf.answerFileDialog(scoreFile(state.range(0)).string());
  bf.form().open();
  const std::string path = scratchFile("saved.sco").string();
  for (auto _ : state) {
    bf.answerFileDialog(path);
    bf.form().saveAs();
  }
  if (std::filesystem::file_size(path) != scoreText(state.range(0)).size())
    state.SkipWithError("the saved file differs in size from the one opened");
}

// The part of Save before the disk: every note checked and the text built.
void save_text_only(benchmark::State& state) {
  BenchForm bf;
  bf.answerFileDialog(scoreFile(state.range(0)).string());
  bf.form().open();
  for (auto _ : state) benchmark::DoNotOptimize(quaverly::scoreText(bf.form().tracks));
}

void registerAll() {
  const auto upTo100k = {1000L, 10000L, 100000L};
  const auto upTo1M = {1000L, 10000L, 100000L, 1000000L};
  registerAtSizes("floor_line_scan", floor_line_scan, upTo1M);
  registerAtSizes("parse", parse, upTo1M);
  registerAtSizes("open", open, upTo1M);
  registerAtSizes("floor_plain_write", floor_plain_write, upTo100k);
  registerAtSizes("floor_safe_replace", floor_safe_replace, upTo100k);
  registerAtSizes("save", save, upTo100k);
  registerAtSizes("save_text_only", save_text_only, upTo100k);
  registerAtSizes("note_append", note_append, upTo100k, {.manualTime = true, .onePerRepetition = true});
  registerAtSizes("note_insert_at_1", note_insert_at_1, upTo1M, {.manualTime = true});
  registerAtSizes("remove_one", remove_one, upTo1M, {.manualTime = true});
  registerAtSizes("remove_1000", remove_1000, upTo1M, {.manualTime = true});
  benchmark::RegisterBenchmark("keymap_lookup", keymap_lookup);
}
const Registration registration(registerAll);

}  // namespace
}  // namespace quaverly::bench
