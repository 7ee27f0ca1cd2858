#pragma once
// Reading what Csound's sorter writes: its `i` statements become notes on one
// time line, in seconds from the beginning of the score (the tempo applied,
// sections laid end to end as Csound plays them); every other statement is
// counted by kind.
#include <string>
#include <string_view>
#include <vector>

namespace quaverly {

struct CsoundNote {
  double instrument = 0;  // p1 as the score has it, 1 or 1.1; its whole part names the instrument
  double start = 0;
  double length = 0;  // a held note (negative p3) lasts until it is ended, tied, or its section ends
  std::vector<std::string> fields;  // p4, p5, ... as the sorter wrote them
};

// Statements that are not notes of a numbered instrument, by kind.
struct SkippedStatements {
  int fTables = 0;
  int namedInstruments = 0;  // notes and note ends of instruments given by name
  int noteEnds = 0;          // negative instruments, which end held notes
  int mutes = 0;             // q
  int advances = 0;          // a
  int instrumentEnds = 0;    // d
  int others = 0;
  int total() const { return fTables + namedInstruments + noteEnds + mutes + advances + instrumentEnds + others; }
};

struct SortedScore {
  std::vector<CsoundNote> notes;  // in the order Csound starts them
  SkippedStatements skipped;
};

SortedScore readSortedScore(std::string_view sorterOutput);

// The fields of one statement of the sorter's output after its letter: runs
// of blanks separate them, a string in double quotes is one field.
std::vector<std::string_view> sortedFields(std::string_view text);

}  // namespace quaverly
