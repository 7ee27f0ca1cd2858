#pragma once
// What the benchmarks share: generated score files on disk and a started
// main window on the scripted ports of the testing library.
#include <filesystem>
#include <memory>
#include <string>

#include "application/main_window.h"

namespace quaverly::testing {
struct ScriptedPlatform;
}

namespace quaverly::bench {

// The generated score of `notes` notes over four tracks (seeded), cached in
// memory and written once to a file in a temporary folder. Up to 100,000
// notes it has rests between notes; the score of 1,000,000 notes has none, as
// a file may hold no more than 1,000,000 notes and rests.
const std::string& scoreText(long notes);
const std::filesystem::path& scoreFile(long notes);
std::filesystem::path scratchFile(const std::string& name);

class BenchForm {
 public:
  BenchForm();
  ~BenchForm();
  MainWindow& form() { return *form_; }
  // The answers the file dialog gives, in order.
  void answerFileDialog(const std::string& path);

 private:
  std::unique_ptr<testing::ScriptedPlatform> ports_;
  std::unique_ptr<MainWindow> form_;
};

// Fills track 1 with `columns` notes of every type.
void fillTrack(MainWindow& form, long columns);

// A form whose track 1 holds `columns` notes, kept between runs of the same
// size so that a large track is built once.
MainWindow& formWithTrack(long columns);

// Peak resident memory of this process so far, in bytes.
long peakMemoryBytes();

// Bytes the allocator has handed out and not had back, over every arena and
// every block mapped on its own.
double bytesInUse();

}  // namespace quaverly::bench
