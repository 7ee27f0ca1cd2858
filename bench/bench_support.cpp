/*
 * Prepares what the benchmarks share, each item cached so it is built once. Score texts are
 * generated once per note count and their files written once into a temporary folder named after
 * this process, which is removed when the program ends. A main window on scripted ports is started
 * with its file dialog answered from a queue. One form with a filled track 1 is kept for reuse,
 * and the allocator's bytes in use and the process's peak resident memory can be read.
 */
#include "bench_support.h"

#include <malloc.h>

#include <fstream>
#include <map>
#include <sys/resource.h>
#include <unistd.h>

#include "score_generator.h"
#include "support/scripted_ports.h"

namespace quaverly::bench {

namespace {

// The folder is made on the first call only; the process id in its name keeps two benchmark
// programs running at once from sharing files.
const std::filesystem::path& scratchFolder() {
  static const std::filesystem::path folder = [] {
    auto p = std::filesystem::temp_directory_path() / ("quaverly-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(p);
    return p;
  }();
  return folder;
}

// Removes the scratch folder when the program ends.
struct ScratchCleanup {
  // The error code overload keeps a failed removal from throwing out of a destructor while statics
  // are being destroyed.
  ~ScratchCleanup() {
    std::error_code ec;
    std::filesystem::remove_all(scratchFolder(), ec);
  }
} cleanup;

}  // namespace

// The references handed out stay valid, because inserting into a std::map never moves the strings
// already in it.
const std::string& scoreText(long notes) {
  static std::map<long, std::string> cache;
  auto it = cache.find(notes);
  if (it == cache.end()) {
    const double restChance = notes >= 1000000 ? 0.0 : 0.2;
    it = cache.emplace(notes, generateScore({static_cast<int>(notes), 4, 42, restChance})).first;
  }
  return it->second;
}

std::filesystem::path scratchFile(const std::string& name) { return scratchFolder() / name; }

// The file for a note count is written once; later calls return the same path without touching the
// disk.
const std::filesystem::path& scoreFile(long notes) {
  static std::map<long, std::filesystem::path> files;
  auto it = files.find(notes);
  if (it == files.end()) {
    auto path = scratchFile("score-" + std::to_string(notes) + ".sco");
    std::ofstream(path, std::ios::binary) << scoreText(notes);
    it = files.emplace(notes, path).first;
  }
  return it->second;
}

// The ports are made before the window, which is started on them; as members they are destroyed in
// reverse order, so the window goes before its ports.
BenchForm::BenchForm() : ports_(std::make_unique<testing::ScriptedPlatform>()) {
  form_ = std::make_unique<MainWindow>(ports_->platform());
  form_->start();
}

BenchForm::~BenchForm() = default;

void BenchForm::answerFileDialog(const std::string& path) { ports_->files.answers.push_back(path); }

// Note types cycle 3, 4, 5, 6 and the key index cycles 1 to 88; column i = 5 gets type 4 at index
// 6. The type is reset to 3 at the end.
void fillTrack(MainWindow& form, long columns) {
  Grid& grid = form.trackGrids(1);
  grid.beginUpdate();
  for (long i = 0; i < columns; ++i) {
    form.entry.noteType = 3 + static_cast<int>(i % 4);
    const int index = 1 + static_cast<int>(i % 88);
    form.putColumn(grid, index, index);
  }
  grid.endUpdate();
  form.entry.noteType = 3;
}

MainWindow& formWithTrack(long columns) {
  static std::unique_ptr<BenchForm> kept;
  static long keptColumns = -1;
  // The old form is freed before the new one is built, so two large tracks are never held at once.
  if (!kept || keptColumns != columns) {
    kept.reset();
    kept = std::make_unique<BenchForm>();
    fillTrack(kept->form(), columns);
    keptColumns = columns;
  }
  return kept->form();
}

double bytesInUse() {
  const struct mallinfo2 info = ::mallinfo2();
  return static_cast<double>(info.uordblks + info.hblkhd);
}

long peakMemoryBytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss * 1024L;  // reported in kilobytes
}

}  // namespace quaverly::bench
