#pragma once
// Pictures are identities: which list and which picture of it. The core only
// moves them around; the UI turns an identity into pixels.
#include <cstdint>

namespace quaverly {

enum class PictureList : std::uint8_t {
  None,
  StaffNotes,             // element 0: the clef; elements 1..6: 88 staff slices per note type
  PaletteFaces,       // twelve palette faces, pairs of unselected/selected
  EntryModeFaces,       // four entry-mode button faces
  StaffRests,           // six rest slices of the staff
  RestFaces,       // six rest button faces
  Keyboard,        // the keyboard picture (from "Keyboard.bmp" or drawn in memory)
  AmplitudeScale,  // the wedge beside the amplitude slider
  AboutArt,        // the About window's picture
};

struct Picture {
  PictureList list = PictureList::None;
  std::uint8_t element = 0;  // the element of StaffNotes, else 0
  std::int16_t number = 0;   // 1-based picture number in its list

  bool empty() const { return list == PictureList::None; }
  friend bool operator==(const Picture&, const Picture&) = default;
};

// How many pictures a list holds (StaffNotes by element); 0 for a list that does not exist.
int pictureCount(PictureList list, int element = 0);

// True when the picture names an existing entry of its list.
bool isValidPicture(const Picture& picture);

inline Picture staffNotePicture(int element, int number) {
  return {PictureList::StaffNotes, static_cast<std::uint8_t>(element), static_cast<std::int16_t>(number)};
}
inline Picture listPicture(PictureList list, int number) {
  return {list, 0, static_cast<std::int16_t>(number)};
}

// The height of the staff slices in pixels at 96 dpi: the picture row's 2500
// twips (166.7 pixels) rounded down, so that a slice fits its row whole at
// every scale.
inline constexpr int kStaffSliceHeight = 166;

// Pixel sizes of the pictures, as the views draw them at 96 dpi.
struct PixelSize {
  int width = 0;
  int height = 0;
};
PixelSize picturePixelSize(const Picture& picture);

}  // namespace quaverly
