#pragma once
// A started window with a fresh folder for score files, and short ways to
// put notes and rests, save and open.
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <unistd.h>

#include "core/track_grid.h"
#include "scorefile/score_tables.h"
#include "support/form_fixture.h"

namespace quaverly::testing {

// A folder of its own for each test, removed with everything in it afterwards.
class TempFolder {
 public:
  TempFolder() {
    static std::atomic<int> counter{0};
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    path_ = std::filesystem::temp_directory_path() /
            ("quaverly-scorefile-" + std::to_string(::getpid()) + "-" + std::to_string(counter++) + "-" +
             (test ? std::string(test->name()) : std::string("test")));
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  ~TempFolder() {
    std::error_code ec;
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ec);
    std::filesystem::remove_all(path_, ec);
  }
  std::string file(const std::string& name) const { return (path_ / name).string(); }
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

inline std::string readBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void writeBytes(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
}

class ScoreFileFixture : public FormFixture {
 protected:
  // A pitched note of the given length with the boxes' defaults.
  void putNote(int track, int pitch, double length) {
    form->entry.choose(noteValueForLength(length));
    form->entry.noteLength = length;
    form->putColumn(grid(track), pitch, pitch);
  }
  // A rest as a rest button puts it: index 89 (whole) to 94 (thirty-second).
  void putRest(int track, int index) {
    const NoteValue& rest = kNoteValues[static_cast<std::size_t>(index - kFirstRest)];
    form->entry.restLength = rest.beats;
    form->putColumn(grid(track), 1, index);
    grid(track).setPictureAt(kRowPicture, grid(track).Col(), listPicture(PictureList::Rest1, rest.restPicture));
  }
  void setCell(int track, int col, int row, const std::string& text) { grid(track).setTextAt(row, col, text); }

  void saveAs(const std::string& path) {
    ports.files.answers.push_back(path);
    form->saveaa_Click();
  }
  void open(const std::string& path) {
    ports.files.answers.push_back(path);
    form->Command14_Click();
  }
  // Rows 0 and 3 to 8 of a column: name, length, amplitude, frequency, attack, release, other.
  std::vector<std::string> column(int track, int col) {
    std::vector<std::string> out{grid(track).textAt(kRowName, col)};
    for (int r = kRowLength; r <= kRowOther; ++r) out.push_back(grid(track).textAt(r, col));
    return out;
  }

  TempFolder folder;
};

}  // namespace quaverly::testing
