#include "application/editing/column_kind.h"

#include "model/number_text.h"
#include "model/track_grid.h"

namespace quaverly {

namespace {
bool onlyBlanks(std::string_view text) { return text.find_first_not_of(" \t") == std::string_view::npos; }
}  // namespace

bool readsAsRest(std::string_view frequencyText) {
  const NumberPrefix number = readNumberPrefix(frequencyText);
  // "-1 Hz" or an empty cell is no number: such a column stays a note.
  if (number.used == 0 || !onlyBlanks(frequencyText.substr(number.used))) return false;
  return fitsInt16(number.value) && roundHalfEven(number.value) == -1;
}

ColumnKind columnKind(const Grid& grid, int col) {
  if (isClefColumn(grid, col)) return ColumnKind::Clef;
  return readsAsRest(grid.textAt(kRowFrequency, col)) ? ColumnKind::Rest : ColumnKind::Note;
}

}  // namespace quaverly
