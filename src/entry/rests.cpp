#include "entry/rests.h"

#include <cstdint>

#include "core/form1.h"

namespace quaverly {

namespace {

// `Rest1` keeps its slices in its own order: 1 thirty-second, 2 half,
// 3 quarter, 4 eighth, 5 sixteenth, 6 whole.
constexpr RestChoice kChoices[] = {
    {89, 727, 4, 6},      // whole
    {90, 547, 2, 2},      // half
    {91, 412, 1, 3},      // quarter
    {92, 412, 0.5, 4},    // eighth
    {93, 412, 0.25, 5},   // sixteenth
    {94, 412, 0.125, 1},  // thirty-second
};

// `note` takes the placeholder picture of a rest from the current note type's
// list; the rest's own slice replaces it.
constexpr int kPlaceholderPicture = 1;

}  // namespace

std::span<const RestChoice> restChoices() { return kChoices; }

void putRest(Form1& form, const RestChoice& rest) {
  const std::int16_t paletteWidth = form.noteWidth;
  form.restLength = rest.restLength;
  form.noteWidth = static_cast<std::int16_t>(rest.noteWidth);
  Grid* grid = form.selectedGrid();
  form.noteIndex = static_cast<std::int16_t>(rest.noteIndex);
  if (grid) {
    const int colsBefore = grid->Cols();
    form.note(kPlaceholderPicture, *grid, form.noteIndex);
    // Only a column that `note` really put is the rest's: when it put none,
    // the current column belongs to another note or to the Clef.
    if (grid->Cols() > colsBefore) {
      grid->setRow(kRowPicture);
      grid->setCellPicture(listPicture(PictureList::Rest1, rest.rest1Picture));
    }
  }
  form.noteWidth = paletteWidth;
}

}  // namespace quaverly
