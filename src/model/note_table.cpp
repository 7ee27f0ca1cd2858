#include "model/note_table.h"

#include <cmath>

namespace quaverly {

void fillNoteTable(NoteNames& noteNames, NoteFreqs& noteFreqs) {
  static const char* const letters[12] = {"C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"};
  static const char* const rests[6] = {"1 R", "1/2 R", "1/4 R", "1/8 R", "1/16 R", "1/32 R"};

  noteNames.fill(std::string());
  noteFreqs.fill(0.0);
  for (int k = kFirstPitch; k <= kLastPitch; ++k) {
    // Index 4 is "C 0": count semitones from the C below index 1.
    const int semitone = k + 8;
    noteNames[k] = std::string(letters[semitone % 12]) + " " + std::to_string(semitone / 12 - 1);
    // 110 * 2^((k-1)/12) rounded to five decimals; dividing the exact integer
    // by 1e5 gives the double nearest to the five-decimal number.
    const double exact = 110.0 * std::pow(2.0, (k - 1) / 12.0);
    noteFreqs[k] = std::round(exact * 1e5) / 1e5;
  }
  for (int r = 0; r < 6; ++r) noteNames[kFirstRest + r] = rests[r];
}

const NoteTable& noteTable() {
  static const NoteTable table = [] {
    NoteTable t;
    fillNoteTable(t.names, t.freqs);
    return t;
  }();
  return table;
}

}  // namespace quaverly
