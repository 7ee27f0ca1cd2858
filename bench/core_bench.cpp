// Figures for the core at 1,000, 10,000 and 100,000 notes, with the floors
// they are compared with.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "bench_support.h"
#include "core/track_grid.h"
#include "entry/key_map.h"
#include "scorefile/score_parser.h"
#include "scorefile/score_writer.h"

#include <cstdio>
#include <unistd.h>

namespace quaverly::bench {
namespace {

void sizes(benchmark::internal::Benchmark* b) {
  b->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
}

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
BENCHMARK(floor_line_scan)->Apply(sizes);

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
BENCHMARK(floor_plain_write)->Apply(sizes);

// One note appended to a track of N columns (and taken off again).
void note_append(benchmark::State& state) {
  BenchForm bf;
  Form1& form = bf.form();
  fillTrack(form, state.range(0));
  Grid& grid = form.MSF1(1);
  for (auto _ : state) {
    form.putColumn(grid, 40, 40);
    grid.setCols(grid.Cols() - 1);
  }
}
BENCHMARK(note_append)->Apply(sizes);

// One note inserted at column 1 of a track of N columns.
void note_insert_at_1(benchmark::State& state) {
  BenchForm bf;
  Form1& form = bf.form();
  fillTrack(form, state.range(0));
  Grid& grid = form.MSF1(1);
  form.Command3_Click();
  for (auto _ : state) {
    grid.setCol(1);
    form.putColumn(grid, 40, 40);
    state.PauseTiming();
    grid.moveColumns(2, 1, grid.Cols() - 2, kRowMarker);
    grid.setCols(grid.Cols() - 1);
    state.ResumeTiming();
  }
}
BENCHMARK(note_insert_at_1)->Apply(sizes);

// Remove Note of `count` columns starting at column 1 of a track of N columns.
void removeColumns(benchmark::State& state, int count) {
  BenchForm bf;
  Form1& form = bf.form();
  fillTrack(form, state.range(0) + count);
  Grid& grid = form.MSF1(1);
  for (auto _ : state) {
    grid.setCol(1);
    grid.setColSel(count);
    form.Command2_Click();
    state.PauseTiming();
    if (grid.Cols() != state.range(0) + 1) state.SkipWithError("Remove Note removed nothing");
    fillTrack(form, count);
    state.ResumeTiming();
  }
}
void remove_one(benchmark::State& state) { removeColumns(state, 1); }
void remove_1000(benchmark::State& state) { removeColumns(state, 1000); }
BENCHMARK(remove_one)->Apply(sizes);
BENCHMARK(remove_1000)->Apply(sizes);

// The key under the pointer, over positions across the whole keyboard.
void keymap_lookup(benchmark::State& state) {
  float x = -100;
  for (auto _ : state) {
    benchmark::DoNotOptimize(keyAt(x, x < 6000 ? 500.0f : 1200.0f));
    x = x > 11800 ? -100 : x + 7.5f;
  }
}
BENCHMARK(keymap_lookup);

}  // namespace
}  // namespace quaverly::bench

namespace quaverly::bench {
namespace {

// The file's text turned into a description of tracks and notes.
void parse(benchmark::State& state) {
  const std::string& text = scoreText(state.range(0));
  for (auto _ : state) {
    ParsedScore parsed = parseScore(text);
    if (!parsed.ok()) state.SkipWithError(parsed.error->what.c_str());
    benchmark::DoNotOptimize(parsed);
  }
}
BENCHMARK(parse)->Apply(sizes);

// Open: the file read, parsed and built into tracks through the window's commands.
void open(benchmark::State& state) {
  BenchForm bf;
  const std::string path = scoreFile(state.range(0)).string();
  for (auto _ : state) {
    bf.answerFileDialog(path);
    bf.form().Command14_Click();
    if (bf.form().fileName != path) state.SkipWithError("the score did not open");
  }
}
BENCHMARK(open)->Apply(sizes);

// Save As of the opened score.
void save(benchmark::State& state) {
  BenchForm bf;
  bf.answerFileDialog(scoreFile(state.range(0)).string());
  bf.form().Command14_Click();
  const std::string path = scratchFile("saved.sco").string();
  for (auto _ : state) {
    bf.answerFileDialog(path);
    bf.form().saveaa_Click();
  }
  if (std::filesystem::file_size(path) != scoreText(state.range(0)).size())
    state.SkipWithError("the saved file differs in size from the one opened");
}
BENCHMARK(save)->Apply(sizes);

// The part of Save before the disk: every note checked and the text built.
void save_text_only(benchmark::State& state) {
  BenchForm bf;
  bf.answerFileDialog(scoreFile(state.range(0)).string());
  bf.form().Command14_Click();
  for (auto _ : state) benchmark::DoNotOptimize(quaverly::scoreText(bf.form().tracks));
}
BENCHMARK(save_text_only)->Apply(sizes);

// Floor for a save that must survive a crash: the plain write, then fsync.
void floor_durable_write(benchmark::State& state) {
  const std::string& text = scoreText(state.range(0));
  const auto path = scratchFile("durable.sco");
  for (auto _ : state) {
    FILE* f = std::fopen(path.c_str(), "wb");
    std::fwrite(text.data(), 1, text.size(), f);
    std::fflush(f);
    ::fsync(::fileno(f));
    std::fclose(f);
  }
}
BENCHMARK(floor_durable_write)->Apply(sizes);

}  // namespace
}  // namespace quaverly::bench
