#pragma once
// A started window with helpers to put notes and rests by name and to click,
// drag and read columns of a track grid as a user would.
#include <algorithm>
#include <string>
#include <vector>

#include "model/track_grid.h"
#include "support/form_fixture.h"

namespace quaverly::testing {

class EditingFixture : public FormFixture {
 protected:
  int indexOf(const std::string& name) {
    const auto& names = noteTable().names;
    const auto it = std::find(names.begin() + 1, names.end(), name);
    EXPECT_NE(it, names.end()) << name;
    return static_cast<int>(it - names.begin());
  }
  // Appends a pitched note ("C 4") or a rest ("1/8 R", with its length) to a track.
  void put(const std::string& name, int track = 1, double restLength = 1) {
    const int index = indexOf(name);
    form->entry.restLength = restLength;
    form->putColumn(grid(track), isRest(index) ? 1 : index, index);
  }
  // What the user types into a box; a named string also keeps GCC 12 from a
  // false "may be used uninitialized" on short literals moved into userEdit.
  void type(TextBox& box, const std::string& text) { box.userEdit(text); }
  void click(int col, int track = 1) { grid(track).userClick(kRowName, col); }
  std::vector<std::string> row(int r, int track = 1) {
    std::vector<std::string> out;
    for (int c = 0; c < grid(track).Cols(); ++c) out.push_back(grid(track).textAt(r, c));
    return out;
  }
  Colour marker(int col, int track = 1) { return grid(track).backColorAt(kRowMarker, col); }

  static constexpr Colour kHighlight = Colour::activeTitleBar();
  static constexpr Colour kWhite = Colour::white();
  static constexpr Colour kNeverSelected = Colour{};
};

}  // namespace quaverly::testing
