#pragma once
// What the window remembers between note entries: the value chosen on the
// palette, whether notes are appended or inserted, and the key or rest
// entered last. Columns are put with it and with the texts of the default
// boxes as they stand.
#include <string_view>

#include "model/note_values.h"

namespace quaverly {

enum class EntryMode { Append, Insert };

struct NoteEntryState {
  int noteIndex = 0;  // the key or rest entered last
  // Of pitched notes: the element of the staff pictures, the length in beats
  // and the column width in twips, as the palette chose them.
  int noteType = noteValue(NoteDuration::Quarter).noteType;
  double noteLength = noteValue(NoteDuration::Quarter).beats;
  int noteWidth = noteValue(NoteDuration::Quarter).columnWidth;
  double restLength = 0;  // beats, of the rest put last
  EntryMode mode = EntryMode::Append;

  // The palette's choice for the pitched notes entered next.
  void choose(const NoteValue& value) {
    noteType = value.noteType;
    noteLength = value.beats;
    noteWidth = value.columnWidth;
  }
};

// The texts a new column takes from the default boxes.
struct ColumnTexts {
  std::string_view amplitude, attack, release, misc;
};

}  // namespace quaverly
