#include "import/imported_score.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "model/number_text.h"
#include "import/import_summary.h"
#include "import/sorted_numbers.h"
#include "import/voice_tracks.h"
#include "scoreformat/score_tables.h"

namespace quaverly {

namespace {

// A field as a cell holds it: a number in the program's number text, any other text as it stands.
std::string cellText(const std::string& field) {
  const std::optional<double> value = sortedNumber(field);
  return value ? numberTextOf(field, *value) : field;
}

// What would not read back as one field of a Quaverly file.
bool fitsOneField(const std::string& text) {
  return !text.empty() && text.find_first_of(" \t;\r\n") == std::string::npos;
}

double pitchValue(const CsoundNote& note, int field) {
  const std::size_t at = static_cast<std::size_t>(field - 4);
  // A missing field is 0 to Csound too.
  if (field < 4 || at >= note.fields.size()) return 0;
  return sortedNumber(note.fields[at]).value_or(0);
}

// Frequencies from pch, oct and MIDI land on the five decimals of the note
// table, so an exact pitch is its key's own frequency ("261.62557").
double hertz(double value, PitchUnit unit) {
  const double hz = std::fabs(frequencyOf(value, unit));  // a negative frequency sounds as its magnitude
  if (unit == PitchUnit::Hz || !std::isfinite(hz)) return hz;
  return std::round(hz * 1e5) / 1e5;
}

constexpr int kHighestTrack = 32767;

// Track numbers: an instrument's first track keeps its number; further tracks
// take the free numbers above every instrument's.
class TrackNumbers {
 public:
  explicit TrackNumbers(const std::vector<ScoreInstrument>& instruments) {
    for (const ScoreInstrument& i : instruments)
      if (i.number >= 1 && i.number <= kHighestTrack) taken_.insert(i.number);
    next_ = taken_.empty() ? 1 : *taken_.rbegin() + 1;
  }
  // 0 when the numbers have run out.
  int forVoice(const ScoreInstrument& instrument, int voice) {
    if (voice == 0 && instrument.number >= 1 && instrument.number <= kHighestTrack) return instrument.number;
    while (taken_.count(next_)) ++next_;
    if (next_ > kHighestTrack) return 0;
    taken_.insert(next_);
    return next_;
  }

 private:
  std::set<int> taken_;
  int next_ = 1;
};

// Puts the notes into a track in start order, with the gap before each note for its rests.
class TrackFiller {
 public:
  explicit TrackFiller(ScoreTrack& track) : track_(track) {}
  // False when the score would need more columns than a score may hold.
  bool add(ScoreNote note, std::size_t& columns) {
    const double gap = note.start - running_;
    const double rests = GapRests(gap).count();
    if (rests > kMostRestsPerGap) return false;
    columns += static_cast<std::size_t>(rests) + 1;
    if (columns > kMostColumns) return false;
    note.gap = rests > 0 ? gap : 0;
    note.gapQuantum = timeQuantum(std::max(std::fabs(note.start), std::fabs(running_)));
    // The note's column begins where the track so far ends: at its start
    // after rests, a hair later when it overlapped by less than a gap counts.
    running_ = (rests > 0 ? note.start : running_) + note.length;
    track_.notes.push_back(std::move(note));
    return true;
  }

 private:
  ScoreTrack& track_;
  double running_ = 0;
};

}  // namespace

NoteCells noteCells(const CsoundNote& note, const InstrumentChoice& choice) {
  NoteCells cells;
  cells.length = numberText(note.length);
  const int pitchField = choice.pitch.field;
  const int amplitudeField = choice.amplitudeField;
  cells.frequencyValue = pitchField >= 4 ? hertz(pitchValue(note, pitchField), choice.pitch.unit) : 0;
  cells.frequency = numberText(cells.frequencyValue);

  const std::size_t amplitudeAt = static_cast<std::size_t>(amplitudeField - 4);
  cells.amplitude = amplitudeField >= 4 && amplitudeAt < note.fields.size() ? cellText(note.fields[amplitudeAt]) : "0";
  if (!fitsOneField(cells.amplitude)) cells.amplitude = "0";

  // The fields left over, in order: attack, release, and the rest as the other text.
  std::string* slots[] = {&cells.attack, &cells.release};
  std::size_t slot = 0;
  for (std::size_t at = 0; at < note.fields.size(); ++at) {
    const int field = static_cast<int>(at) + 4;
    if (field == pitchField || field == amplitudeField) continue;
    std::string text = cellText(note.fields[at]);
    if (slot < 2 && fitsOneField(text)) {
      *slots[slot++] = std::move(text);
      continue;
    }
    slot = 2;  // a text that is no single field, and all after it, go to the other text
    if (!cells.other.empty()) cells.other += ' ';
    cells.other += text;
  }
  return cells;
}

std::vector<PreviewNote> previewNotes(const CsoundScore& score, const ScoreInstrument& instrument,
                                      const InstrumentChoice& choice, std::size_t count, const NoteNames& names,
                                      const NoteFreqs& freqs) {
  std::vector<PreviewNote> preview;
  for (std::size_t k = 0; k < instrument.notes.size() && k < count; ++k) {
    const CsoundNote& note = score.sorted.notes[instrument.notes[k]];
    const NoteCells cells = noteCells(note, choice);
    preview.push_back({names[static_cast<std::size_t>(pitchForFrequency(cells.frequencyValue, freqs))],
                       numberText(note.start), cells.length, cells.amplitude, cells.frequency});
  }
  return preview;
}

ImportedScore importedScore(const CsoundScore& score) {
  ImportedScore result;
  auto fail = [&](std::string why) {
    ImportedScore failed;
    failed.error = std::move(why);
    return failed;
  };
  TrackNumbers numbers(score.instruments);
  std::size_t columns = 0;
  for (const ScoreInstrument& instrument : score.instruments) {
    std::vector<NoteSpan> spans;
    spans.reserve(instrument.notes.size());
    for (const std::size_t i : instrument.notes) {
      const CsoundNote& n = score.sorted.notes[i];
      spans.push_back({n.start, n.start + n.length});
    }
    const std::vector<int> voices = voicesOf(spans);
    const int voiceCount = voices.empty() ? 0 : *std::max_element(voices.begin(), voices.end()) + 1;
    const std::size_t firstTrack = result.score.tracks.size();
    for (int v = 0; v < voiceCount; ++v) {
      const int track = numbers.forVoice(instrument, v);
      if (track == 0) return fail("the score would need more than " + std::to_string(kHighestTrack) + " tracks");
      result.score.tracks.push_back({track, {}});
      result.origins.push_back({track, instrument.number});
    }
    std::vector<TrackFiller> fillers;
    for (int v = 0; v < voiceCount; ++v) fillers.emplace_back(result.score.tracks[firstTrack + static_cast<std::size_t>(v)]);
    for (std::size_t k = 0; k < instrument.notes.size(); ++k) {
      const CsoundNote& n = score.sorted.notes[instrument.notes[k]];
      NoteCells cells = noteCells(n, instrument.choice);
      ScoreNote note;
      note.start = n.start;
      note.length = n.length;
      note.frequency = cells.frequencyValue;
      note.lengthText = std::move(cells.length);
      note.frequencyText = std::move(cells.frequency);
      note.amplitude = std::move(cells.amplitude);
      note.attack = std::move(cells.attack);
      note.release = std::move(cells.release);
      note.other = std::move(cells.other);
      if (!fillers[static_cast<std::size_t>(voices[k])].add(std::move(note), columns))
        return fail("the score would need more than 1,000,000 notes and rests");
      ++result.notes;
    }
  }
  result.score.columns = columns;
  result.summary = importSummary(result.notes, result.origins, score.sorted.skipped);
  return result;
}

}  // namespace quaverly
