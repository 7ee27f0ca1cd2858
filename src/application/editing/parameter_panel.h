#pragma once
// The "Selected Note" panel: the name of the selected column and a label and
// box per parameter row, and the rule that writes a box back into its row.
#include <array>
#include <string>

#include "model/controls/grid.h"
#include "model/controls/simple_controls.h"

namespace quaverly {

struct ParameterField {
  Label& label;
  TextBox& box;
  int row;  // the grid row the box shows and writes
};

struct ParameterPanel {
  static constexpr std::size_t kFields = 6;
  Label& name;
  // Duration first: a rest shows that one alone.
  std::array<ParameterField, kFields> fields;
};

// Shows column col in the panel: its name, its length, and, by its kind,
// nothing more (the Clef), the length alone (a rest) or every parameter (a
// note). Boxes that a rest hides keep their texts.
void showColumn(ParameterPanel& panel, const Grid& grid, int col);

// The panel as at start-up, when no note is selected: no name, and every
// label and box shown and empty.
void clearPanel(ParameterPanel& panel);

// Writes a box's whole text, unchanged, into (row, ColSel) and makes that the
// current cell. The Clef column is never written: it must stay the clef.
void writeParameter(Grid& grid, int row, const std::string& text);

}  // namespace quaverly
