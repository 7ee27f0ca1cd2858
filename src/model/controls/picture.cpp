/*
 * Answers which picture identities exist and how large they are drawn. pictureCount gives each
 * list's size and isValidPicture checks an identity against it. picturePixelSize returns a fixed
 * size per list, or a size per element or number for the staff slices.
 */
#include "model/controls/picture.h"

namespace quaverly {

int pictureCount(PictureList list, int element) {
  switch (list) {
    case PictureList::StaffNotes:
      // Element 0 of StaffNotes holds one picture, elements 1 to 6 hold 88 each, and any other
      // element holds none; the other lists ignore element.
      if (element == 0) return 1;
      return element >= 1 && element <= 6 ? 88 : 0;
    case PictureList::PaletteFaces: return 12;
    case PictureList::EntryModeFaces: return 4;
    case PictureList::StaffRests: return 6;
    case PictureList::RestFaces: return 6;
    case PictureList::Keyboard:
    case PictureList::AmplitudeScale:
    case PictureList::AboutArt: return 1;
    case PictureList::None: return 0;
  }
  // Reached only for a list value outside the enumerators.
  return 0;
}

bool isValidPicture(const Picture& picture) {
  // Only StaffNotes may carry a nonzero element. None always fails here, because its count is 0.
  if (picture.list != PictureList::StaffNotes && picture.element != 0) return false;
  return picture.number >= 1 && picture.number <= pictureCount(picture.list, picture.element);
}

PixelSize picturePixelSize(const Picture& picture) {
  static constexpr int staffNoteWidths[7] = {41, 48, 36, 27, 27, 27, 27};
  static constexpr int staffRestWidths[7] = {0, 27, 36, 27, 27, 27, 48};
  // Invalid pictures get a zero size, which also keeps the table indexes below in range.
  if (!isValidPicture(picture)) return {};
  switch (picture.list) {
    // Staff note width depends on the element: staffNotePicture(2, 10) is valid and takes
    // staffNoteWidths[2].
    case PictureList::StaffNotes: return {staffNoteWidths[picture.element], kStaffSliceHeight};
    // Rest width is indexed by number, which runs 1 to 6, so entry 0 is never read.
    case PictureList::StaffRests: return {staffRestWidths[picture.number], kStaffSliceHeight};
    case PictureList::PaletteFaces: return {15, 29};
    case PictureList::EntryModeFaces: return {121, 33};
    case PictureList::RestFaces: return {29, 42};
    case PictureList::Keyboard: return {777, 105};
    case PictureList::AmplitudeScale: return {31, 138};
    case PictureList::AboutArt: return {96, 96};
    case PictureList::None: return {};
  }
  return {};
}

}  // namespace quaverly
