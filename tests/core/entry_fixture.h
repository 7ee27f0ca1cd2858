#pragma once
// A started window plus the means to enter notes the way the user does and to
// read back one column of a track grid as a whole.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "model/track_grid.h"
#include "support/form_fixture.h"

namespace quaverly::testing {

// What a column shows of one note: name, picture, width, length, frequency.
struct Column {
  std::string name;
  Picture picture;
  int width = 0;
  std::string length;
  std::string frequency;
  friend bool operator==(const Column&, const Column&) = default;
};

inline void PrintTo(const Column& c, std::ostream* os) {
  *os << "{\"" << c.name << "\", picture list " << static_cast<int>(c.picture.list) << "/"
      << static_cast<int>(c.picture.element) << " #" << c.picture.number << ", width " << c.width << ", length \""
      << c.length << "\", frequency \"" << c.frequency << "\"}";
}

inline Column columnAt(const Grid& g, int col) {
  return {g.textAt(kRowName, col), g.pictureAt(kRowPicture, col), g.ColWidth(col), g.textAt(kRowLength, col),
          g.textAt(kRowFrequency, col)};
}

inline Picture staffRest(int number) { return listPicture(PictureList::StaffRests, number); }
inline const Column kClefColumn{"Clef", staffNotePicture(0, 1), 620, "", ""};

// Places on the keyboard, in twips of its area (lower zone: white keys).
struct KeyPlace {
  float x, y;
};
constexpr KeyPlace kA1{3200, 1300};  // key 25, 440 Hz
constexpr KeyPlace kA3{6400, 1300};  // key 49, 1760 Hz

// The palette's pictures left to right and what each chooses for pitched notes.
struct PaletteType {
  Image MainWindow::*image;
  int noteType;
  int width;
  const char* length;
};
inline const PaletteType kPaletteTypes[] = {
    {&MainWindow::wholeNotePicture, 1, 727, "4"},   {&MainWindow::halfNotePicture, 2, 547, "2"},    {&MainWindow::quarterNotePicture, 3, 412, "1"},
    {&MainWindow::eighthNotePicture, 4, 412, "0.5"}, {&MainWindow::sixteenthNotePicture, 5, 412, "0.25"}, {&MainWindow::thirtySecondNotePicture, 6, 412, "0.125"},
};

class EntryFixture : public FormFixture {
 protected:
  // The pointer moves over the keyboard to the place, then clicks there.
  void clickKey(KeyPlace at) {
    form->keyboard.userMouseMove(0, 0, at.x, at.y);
    form->keyboard.userClick();
  }
  Column lastColumn(int track) { return columnAt(grid(track), grid(track).Cols() - 1); }
};

}  // namespace quaverly::testing
