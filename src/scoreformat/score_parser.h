#pragma once
// The first half of reading a score file: its bytes become a plain
// description of tracks and notes, or the reason they cannot. Nothing here
// touches a window, so it can be tested and fuzzed on text alone.
#include <cstddef>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/controls/cell_text.h"
#include "model/result.h"

namespace quaverly {

// One note of the file. The number fields are in the program's number text
// ("1.50" reads "1.5"); amplitude, attack and release that are not numbers
// stand as in the file, and are empty when the line does not have them. The
// texts are kept as grid cells keep them: a large score's notes cost about a
// hundred bytes each.
struct ScoreNote {
  int line = 0;  // counted from 1
  double start = 0;
  double length = 0;
  double frequency = 0;
  double gap = 0;         // time between the end of the track so far and the note, for rests; 0 when none
  double gapQuantum = 0;  // the finest step of the times around the gap (see GapRests)
  CompactText lengthText, amplitude, frequencyText, attack, release, other;
};

struct ScoreTrack {
  int instrument = 0;
  // In file order; a deque grows without moving the notes read so far.
  std::deque<ScoreNote> notes;
};

struct ScoreDescription {
  // In the order in which their instruments first appear; a deque, so that a
  // new track never moves (and so copies) the tracks read so far.
  std::deque<ScoreTrack> tracks;
  std::size_t columns = 0;         // notes and rests of all tracks
};

struct ScoreError {
  int line = 0;  // 0 when it concerns the file as a whole
  std::string what;
};

using ParsedScore = Result<ScoreDescription, ScoreError>;

constexpr int kHighestInstrument = 32767;
// A gap that needs more rests than this is a broken file, not a score.
constexpr double kMostRestsPerGap = 100000;
// Every column costs memory: beyond this a file is refused before anything is built.
constexpr std::size_t kMostColumns = 1000000;

// One note line, leading blanks removed, its first character "i"; or what
// is wrong with it.
struct NoteLine {
  int instrument = 0;
  ScoreNote note;  // line and gap are not set here
};
Result<NoteLine, std::string> parseNoteLine(std::string_view line);

ParsedScore parseScore(std::string_view bytes);

// A text for a message: in quotes, cut short when long.
std::string quotedForMessage(std::string_view text);

}  // namespace quaverly
