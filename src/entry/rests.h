#pragma once
// The rest buttons: each puts a rest of its own length and width into the
// selected track, whatever note type the palette has chosen.
#include <span>

namespace quaverly {

class Form1;

struct RestChoice {
  int noteIndex;    // 89 "1 R" to 94 "1/32 R"
  int noteWidth;    // twips, for this rest's column only
  double restLength;  // beats
  int rest1Picture;  // the rest's staff slice in the list `Rest1`
};

// The choices of the buttons Command7 (whole) to Command12 (thirty-second).
std::span<const RestChoice> restChoices();

// What a click on a rest button does: puts the rest with `note`, shows its
// staff slice on the column `note` left current, and leaves noteWidth as the
// palette had it. noteIndex and restLength keep the rest's values.
void putRest(Form1& form, const RestChoice& rest);

}  // namespace quaverly
