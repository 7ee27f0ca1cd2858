/*
 * Builds a benchmark score as text, with every random choice drawn from one mt19937 seeded by
 * shape.seed. Notes are split across tracks, and each track block opens with the header and a
 * blank line. Each note line then holds start, length, amplitude, a note-table frequency, two
 * envelope values and an optional trailing text.
 */
#include "score_generator.h"

#include <random>

#include "model/note_table.h"
#include "model/number_text.h"

namespace quaverly::bench {

namespace {

const char* const kHeader = ";Instrument\tStart\tLength\tAmplitude\tFrequency\tAttack\tRelease\tOther\r\n";
// Indexed by type(rng), which gives 0 to 5; rest gaps use the same table.
constexpr double kLengths[] = {4, 2, 1, 0.5, 0.25, 0.125};
const char* const kOthers[] = {"", "", "", "legato", "0.5 1 ; vibrato depth and rate", "pan=0.25"};

}  // namespace

std::string generateScore(const ScoreShape& shape) {
  NoteNames names;
  NoteFreqs freqs{};
  fillNoteTable(names, freqs);
  std::mt19937 rng(shape.seed);
  std::uniform_int_distribution<int> pitch(kFirstPitch, kLastPitch);
  std::uniform_int_distribution<int> type(0, 5);
  std::uniform_int_distribution<int> amplitude(0, 16000);
  std::uniform_int_distribution<int> envelope(0, 200);
  std::uniform_int_distribution<int> other(0, 5);
  std::bernoulli_distribution rest(shape.restChance);

  std::string out;
  out.reserve(static_cast<std::size_t>(shape.notes) * 64);
  // Clamped so the division and modulo below never divide by zero.
  const int tracks = shape.tracks < 1 ? 1 : shape.tracks;
  for (int t = 1; t <= tracks; ++t) {
    // Remainder notes go to the first tracks: 10 notes over 4 tracks gives 3, 3, 2, 2.
    const int count = shape.notes / tracks + (t <= shape.notes % tracks ? 1 : 0);
    // When notes are fewer than tracks, the extra tracks write nothing, not even a header.
    if (count == 0) continue;
    out += kHeader;
    out += "\r\n";
    double start = 0;
    const std::string instrument = std::to_string(t);
    for (int i = 0; i < count; ++i) {
      // The order of draws fixes the output for a seed, so reordering them changes every later
      // value.
      if (rest(rng)) start += kLengths[type(rng)];
      const double length = kLengths[type(rng)];
      const std::string frequency = numberText(freqs[static_cast<std::size_t>(pitch(rng))]);
      out += 'i';
      out += instrument;
      out += "       ";
      out += startTimeText(start);
      out += "  ";
      out += numberText(length);
      out += "  ";
      out += std::to_string(amplitude(rng));
      out += "    ";
      out += frequency;
      // Four spaces follow only when fitsInt16 accepts the read-back value and roundHalfEven
      // leaves it unchanged; otherwise two.
      out += fitsInt16(readNumber(frequency)) && roundHalfEven(readNumber(frequency)) == readNumber(frequency)
                 ? "    "
                 : "  ";
      // 0 to 200 over 100 gives 0 to 2 in steps of 0.01.
      out += numberText(envelope(rng) / 100.0);
      out += "  ";
      out += numberText(envelope(rng) / 100.0);
      out += '\t';
      out += kOthers[other(rng)];
      out += "\r\n";
      start += length;
    }
    out += "\r\n\r\n";
  }
  return out;
}

}  // namespace quaverly::bench
