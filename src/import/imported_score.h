#pragma once
// A read Csound score becomes Quaverly's tracks: each instrument's notes in
// as many tracks as its overlaps need, times in beats at 60 per minute (so
// Csound plays the result at the times it played the original), pitch in
// hertz in the frequency cell, gaps as the rests that Open makes of them.
#include <cstddef>
#include <string>
#include <vector>

#include "model/note_table.h"
#include "import/csound_score.h"
#include "scoreformat/score_parser.h"

namespace quaverly {

struct TrackOrigin {
  int track = 0;
  int instrument = 0;
};

struct ImportedScore {
  ScoreDescription score;            // empty when error is set
  std::vector<TrackOrigin> origins;  // in the order of the tracks
  std::size_t notes = 0;
  std::string summary;  // "N notes in M tracks; K statements skipped (...)" and which tracks hold which instrument
  std::string error;    // why the score cannot become tracks
  bool ok() const { return error.empty(); }
};

ImportedScore importedScore(const CsoundScore& score);

// One note as an instrument's choice makes it: the texts of its cells.
struct NoteCells {
  std::string length, amplitude, frequency, attack, release, other;
  double frequencyValue = 0;
};
NoteCells noteCells(const CsoundNote& note, const InstrumentChoice& choice);

// The first notes of an instrument as the import will make them, for a look before importing.
struct PreviewNote {
  std::string name;  // the key's name: "A 1"
  std::string start, length, amplitude, frequency;
};
std::vector<PreviewNote> previewNotes(const CsoundScore& score, const ScoreInstrument& instrument,
                                      const InstrumentChoice& choice, std::size_t count, const NoteNames& names,
                                      const NoteFreqs& freqs);

}  // namespace quaverly
