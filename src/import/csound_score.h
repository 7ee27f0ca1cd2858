#pragma once
// Reading a Csound score or unified file for import: Csound's sorter expands
// it, its notes are grouped by instrument, and for each instrument the
// fields that hold pitch and amplitude are decided.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "import/pitch_guess.h"
#include "import/sorted_score.h"

namespace quaverly {

// Where the choice of an instrument's pitch field and unit came from.
enum class PitchSource { Values, Orchestra, User };

struct InstrumentChoice {
  PitchChoice pitch;
  int amplitudeField = 4;  // 0: none
  PitchSource source = PitchSource::Values;
};

struct ScoreInstrument {
  int number = 0;                  // the whole part of p1
  std::vector<std::size_t> notes;  // into CsoundScore::sorted.notes, in order of start
  int lastField = 3;               // the highest p-field any of its notes has
  InstrumentChoice choice;
};

struct CsoundScore {
  SortedScore sorted;
  std::vector<ScoreInstrument> instruments;  // by number
  std::string csoundMessages;                // what Csound said about a score it took
};

struct CsoundScoreReading {
  std::optional<CsoundScore> score;
  std::string error;  // why nothing was read: a sentence, or Csound's own messages
  bool ok() const { return score.has_value(); }
};

// Far beyond any score a person writes; it keeps a wrong file from filling memory.
constexpr std::size_t kLargestCsoundFile = std::size_t{64} << 20;

// The bytes of a score (.sco) or unified (.csd) file. folder is where its
// #include files are found. The orchestra of a unified file, or the one given
// for a bare score, decides the pitch of the instruments whose code says it;
// the values decide the others.
CsoundScoreReading readCsoundScore(std::string_view bytes, const std::string& folder = {},
                                   std::optional<std::string_view> orchestra = std::nullopt);
// A file; a bare score takes the orchestra of the same name beside it (piece.sco, piece.orc).
CsoundScoreReading readCsoundScoreFile(const std::string& path);

// The values of an instrument's field (4 and up) over its notes that have
// it: a number, or nothing where the note has text there.
std::vector<std::optional<double>> fieldValues(const CsoundScore& score, const ScoreInstrument& instrument, int field);

// The choice that the values alone give.
PitchChoice guessedPitch(const CsoundScore& score, const ScoreInstrument& instrument);

// The amplitude field that goes with a pitch field: the first field from p4
// on that is not the pitch, when the notes have it.
int amplitudeFieldFor(int pitchField, int lastField);

// What the command line may fix for every instrument; what it leaves open
// stays as decided.
struct ChoiceOverrides {
  std::optional<PitchUnit> unit;
  std::optional<int> pitchField;
  std::optional<int> amplitudeField;
};
void applyOverrides(CsoundScore& score, const ChoiceOverrides& overrides);

}  // namespace quaverly
