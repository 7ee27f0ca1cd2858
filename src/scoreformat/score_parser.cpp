#include "scoreformat/score_parser.h"

#include <algorithm>
#include <cmath>

#include "model/number_text.h"
#include "scoreformat/score_fields.h"
#include "scoreformat/score_tables.h"
#include "scoreformat/text_decoding.h"

namespace quaverly {

namespace {

constexpr std::size_t kLongestQuote = 40;

// A field that must be a number: start, length, frequency.
bool readRequired(std::string_view field, const char* name, double& value, std::string& error) {
  if (field.empty()) {
    error = std::string("the ") + name + " is missing";
    return false;
  }
  const std::optional<double> number = fieldNumber(field);
  if (!number) {
    error = std::string("the ") + name + " " + quotedForMessage(field) + " is not a number";
    return false;
  }
  value = *number;
  return true;
}

// A number field's text as the program writes the number; most files write
// it so already, and then the field is kept as it stands.
CompactText numberField(std::string_view field, double value) {
  return isNumberText(field) ? CompactText(field) : CompactText(numberText(value));
}

// Amplitude, attack and release: a number comes back as a number text,
// anything else (a carry ".", an expression) as it stands.
CompactText optionalText(std::string_view field) {
  if (isNumberText(field)) return CompactText(field);
  const std::optional<double> number = fieldNumber(field);
  return number ? CompactText(numberText(*number)) : CompactText(field);
}

// The track of an instrument field. A fraction ("1.1", "10.25") tags one
// instance of the instrument; the instrument, and so the track, is the whole part.
std::optional<int> instrumentNumber(std::string_view text) {
  const std::optional<double> number = fieldNumber(text);
  if (!number) return std::nullopt;
  const double whole = std::trunc(*number);
  if (whole < 1 || whole > kHighestInstrument) return std::nullopt;
  return static_cast<int>(whole);
}

ParsedScore refusal(int line, std::string what) { return failure(ScoreError{line, std::move(what)}); }

int lineOfOffset(std::string_view bytes, std::size_t offset) {
  return 1 + static_cast<int>(std::count(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(offset), '\n'));
}

// Walks the lines of a text ending in LF, CR LF or CR alone.
class Lines {
 public:
  explicit Lines(std::string_view text) : text_(text) {}
  bool next(std::string_view& line) {
    if (pos_ >= text_.size()) return false;
    std::size_t end = pos_;
    while (end < text_.size() && text_[end] != '\n' && text_[end] != '\r') ++end;
    line = text_.substr(pos_, end - pos_);
    pos_ = end;
    if (pos_ < text_.size() && text_[pos_] == '\r') ++pos_;
    if (pos_ < text_.size() && text_[pos_] == '\n') ++pos_;
    ++number_;
    return true;
  }
  int number() const { return number_; }

 private:
  std::string_view text_;
  std::size_t pos_ = 0;
  int number_ = 0;
};

}  // namespace

std::string quotedForMessage(std::string_view text) {
  std::string quoted(1, '"');
  if (text.size() <= kLongestQuote) {
    quoted += text;
  } else {
    std::size_t cut = kLongestQuote;
    // Never cut a UTF-8 sequence in two.
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    quoted += text.substr(0, cut);
    quoted += "\u2026";
  }
  quoted += '"';
  return quoted;
}

Result<NoteLine, std::string> parseNoteLine(std::string_view line) {
  NoteLine out;
  const std::size_t c = cToken(line);
  const std::string_view comment = c <= line.size() ? line.substr(c - 1) : std::string_view{};
  std::string_view statement = line.substr(0, c - 1);

  std::size_t n = token(statement);
  std::string_view instrument;
  if (n == 1) {
    // "i 1 0 1 ...": the instrument is the next field.
    statement = chop(statement, n);
    n = token(statement);
    instrument = statement.substr(0, n);
    if (instrument.empty()) {
      return failure(std::string("the note has no instrument"));
    }
  } else {
    instrument = statement.substr(1, n - 1);
  }
  const std::optional<int> number = instrumentNumber(instrument);
  if (!number) {
    return failure("the instrument " + quotedForMessage(instrument) + " is not a number whose whole part is from 1 to 32767");
  }
  out.instrument = *number;

  std::string_view fields[6];  // start, length, amplitude, frequency, attack, release
  for (std::string_view& field : fields) {
    statement = chop(statement, n);
    n = token(statement);
    field = statement.substr(0, n);
  }
  const std::string_view rest = chop(statement, n);

  ScoreNote& note = out.note;
  std::string error;
  if (!readRequired(fields[0], "start", note.start, error) || !readRequired(fields[1], "length", note.length, error) ||
      !readRequired(fields[3], "frequency", note.frequency, error))
    return failure(std::move(error));
  note.lengthText = numberField(fields[1], note.length);
  note.frequencyText = numberField(fields[3], note.frequency);
  note.amplitude = optionalText(fields[2]);
  note.attack = optionalText(fields[4]);
  note.release = optionalText(fields[5]);
  if (!rest.empty()) {
    // The rest of the statement runs on into its comment.
    note.other = std::string_view(rest.data(), rest.size() + comment.size());
  } else if (!comment.empty()) {
    // A comment right behind the release field gets one space before it.
    note.other = " " + std::string(comment);
  }
  return out;
}

ParsedScore parseScore(std::string_view bytes) {
  if (const std::size_t nul = bytes.find('\0'); nul != std::string_view::npos)
    return refusal(lineOfOffset(bytes, nul), "the file holds a NUL byte, so it is not a score text");

  std::string converted;
  const std::string_view text = decodedScoreText(bytes, converted);
  ScoreDescription score;
  std::vector<int> trackOfInstrument;  // index into score.tracks, -1 for none
  std::vector<double> runningTime;     // by track: where the track so far ends
  bool otherLines = false;

  Lines lines(text);
  std::string_view line;
  while (lines.next(line)) {
    line = chop(line, 0);
    if (line.empty() || line.front() == ';') continue;
    if (line.front() != 'i') {
      otherLines = true;
      continue;
    }
    Result<NoteLine, std::string> parsedLine = parseNoteLine(line);
    if (!parsedLine.ok()) return refusal(lines.number(), parsedLine.error());
    NoteLine& read = parsedLine.value();

    if (trackOfInstrument.empty()) trackOfInstrument.assign(kHighestInstrument + 1, -1);
    int& track = trackOfInstrument[static_cast<std::size_t>(read.instrument)];
    if (track < 0) {
      track = static_cast<int>(score.tracks.size());
      score.tracks.push_back({read.instrument, {}});
      runningTime.push_back(0);
    }
    double& running = runningTime[static_cast<std::size_t>(track)];
    ScoreNote& note = read.note;
    const double gap = note.start - running;
    const double rests = GapRests(gap).count();  // the quantum changes the last rest's length, not the count
    if (rests > kMostRestsPerGap)
      return refusal(lines.number(), "the gap of " + (std::isfinite(gap) ? numberText(gap) + " beats" : "too many beats") +
                                         " before this note would need more than 100,000 rests");
    score.columns += static_cast<std::size_t>(rests) + 1;
    if (score.columns > kMostColumns)
      return refusal(lines.number(), "the score would need more than 1,000,000 notes and rests");
    note.gap = rests > 0 ? gap : 0;
    // Only rests need the quantum; working it out costs a logarithm and a power.
    note.gapQuantum = rests > 0 ? timeQuantum(std::max(std::fabs(note.start), std::fabs(running))) : 0;
    note.line = lines.number();
    running = note.start + note.length;
    score.tracks[static_cast<std::size_t>(track)].notes.push_back(std::move(note));
  }
  if (score.tracks.empty() && otherLines) return refusal(0, "the file holds no notes");
  return score;
}

}  // namespace quaverly
