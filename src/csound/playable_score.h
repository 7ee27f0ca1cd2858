#pragma once
// The score text that Save writes, made ready for Csound to play.
//
// Csound reads the file's `i` lines as they stand, with two differences
// that keep a note the editor shows from playing as something else:
// an amplitude, attack or release that is not a number (or is missing)
// plays as 70, 0 or 0, where Csound would refuse the line or carry the
// field over from the note before. The text of the file is not changed.
#include <set>
#include <string>
#include <string_view>

namespace quaverly::csound {

struct PlayableScore {
  std::string text;           // what Csound reads
  std::set<int> instruments;  // the instrument (track) numbers of its notes
  double end = 0;             // when the last note's length ends, in seconds (beats)
  std::size_t notes = 0;
};

enum class PlayedField { Amplitude, Attack, Release };
// What such a field plays as: its text without the blanks around it when
// that is a number, else 70, 0 or 0.
std::string_view playableField(std::string_view text, PlayedField field);

// from > 0 plays from that time: notes that start before it are left out
// and the others are moved earlier by it.
PlayableScore playableScore(std::string_view savedText, double from = 0);

}  // namespace quaverly::csound
