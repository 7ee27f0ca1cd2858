#pragma once
// A started window with a fresh folder for score files, and short ways to
// put notes and rests, save and open.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "model/track_grid.h"
#include "scoreformat/score_tables.h"
#include "support/form_fixture.h"
#include "support/temp_folder.h"

namespace quaverly::testing {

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
    grid(track).setPictureAt(kRowPicture, grid(track).Col(), listPicture(PictureList::StaffRests, rest.restPicture));
  }
  void setCell(int track, int col, int row, const std::string& text) { grid(track).setTextAt(row, col, text); }

  void saveAs(const std::string& path) {
    ports.files.answers.push_back(path);
    form->saveAs();
  }
  void open(const std::string& path) {
    ports.files.answers.push_back(path);
    form->open();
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
