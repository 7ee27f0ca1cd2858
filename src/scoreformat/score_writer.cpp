#include "scoreformat/score_writer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <optional>

#include "model/number_text.h"
#include "model/track_grid.h"
#include "scoreformat/score_fields.h"
#include "scoreformat/score_parser.h"
#include "scoreformat/score_tables.h"

namespace quaverly {

namespace {

constexpr std::string_view kHeader = ";Instrument\tStart\tLength\tAmplitude\tFrequency\tAttack\tRelease\tOther";
constexpr std::string_view kLineEnd = "\r\n";
// Bytes of a note line with texts of usual lengths, and then some.
constexpr std::size_t kUsualLineRoom = 128;

struct Field {
  const char* name;
  std::string_view ScoreColumn::*text;
};
// The fields of an `i` line after the start, in line order; the other text follows them.
constexpr std::array<Field, 5> kFields{{{"length", &ScoreColumn::length},
                                        {"amplitude", &ScoreColumn::amplitude},
                                        {"frequency", &ScoreColumn::frequency},
                                        {"attack", &ScoreColumn::attack},
                                        {"release", &ScoreColumn::release}}};

// What one pass over a field's text finds; saving checks every field of
// every note, so the text is read once, not once per question.
struct TextShape {
  bool nul = false;
  bool lineBreak = false;
  bool semicolon = false;
  bool blankInside = false;  // a blank between other characters
  bool empty = true;         // nothing but blanks
};

TextShape shapeOf(std::string_view text) {
  TextShape shape;
  bool blankAfterText = false;
  for (const char c : text) {
    if (isBlank(c)) {
      blankAfterText = !shape.empty;
      continue;
    }
    if (c == '\0') shape.nul = true;
    if (c == '\r' || c == '\n') shape.lineBreak = true;
    if (c == ';') shape.semicolon = true;
    if (blankAfterText) shape.blankInside = true;
    shape.empty = false;
  }
  return shape;
}

// What keeps one of the five fields from reading back as the same field.
std::string fieldProblem(const TextShape& shape, bool laterFieldFilled) {
  if (shape.nul) return "holds a NUL character";
  if (shape.lineBreak) return "holds a line break, which would break the line in two";
  if (shape.semicolon) return "holds a \";\", which would begin a comment";
  if (shape.blankInside) return "holds a blank between other characters, so it would read back as two fields";
  if (shape.empty && laterFieldFilled)
    return "is empty while a later field of the line is not, so the fields after it would shift";
  return {};
}

bool isWholeNumber(double value) { return fitsInt16(value) && value == roundHalfEven(value); }

// The part of the other text that the reader takes for a field: what stands before its comment.
bool otherFillsAField(std::string_view other) { return !trimBlanks(other.substr(0, other.find(';'))).empty(); }

bool holdsLineBreak(std::string_view text) {
  // One pass; find_first_of would look up both characters for every byte.
  return std::any_of(text.begin(), text.end(), [](char c) { return c == '\r' || c == '\n'; });
}

// The other text on one line: each line break (CR LF, CR or LF) becomes one
// space, which Csound reads as it reads a line break between fields.
void putOnOneLine(std::string_view text, std::string& line) {
  line.clear();
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    line += text[i] == '\r' || text[i] == '\n' ? ' ' : text[i];
  }
}

// Csound joins the next line to a line whose statement (what stands before
// its first ";") ends in a backslash, whatever blanks follow it.
bool joinsNextLine(std::string_view line) {
  const std::string_view statement = trimBlanks(line.substr(0, line.find(';')));
  return !statement.empty() && statement.back() == '\\';
}

// A field of a note and what is wrong with its text.
struct FieldRefusal {
  const char* field;
  std::string why;
};

// A note whose fields read back as they stand.
struct CheckedNote {
  double length = 0;
  double frequency = 0;
  std::string_view other;  // as written: the cell's text, or that text put on one line
};

// Whether every field of the note reads back as it stands. `length` is the
// length field's number, read once by the caller; `otherLine` keeps the
// other text put on one line when the cell's text holds line breaks.
Result<CheckedNote, FieldRefusal> checkNote(const ScoreColumn& note, std::optional<double> length,
                                            std::string& otherLine) {
  std::string_view other = note.other;
  if (holdsLineBreak(other)) {
    putOnOneLine(other, otherLine);
    other = otherLine;
  }
  std::array<TextShape, kFields.size()> shapes;
  for (std::size_t i = 0; i < kFields.size(); ++i) shapes[i] = shapeOf(note.*kFields[i].text);
  bool laterFilled = otherFillsAField(other);
  std::array<bool, kFields.size()> laterFieldFilled{};
  for (std::size_t i = kFields.size(); i-- > 0;) {
    laterFieldFilled[i] = laterFilled;
    laterFilled = laterFilled || !shapes[i].empty;
  }
  std::optional<double> frequency;
  for (std::size_t i = 0; i < kFields.size(); ++i) {
    const std::string_view text = note.*kFields[i].text;
    std::string problem = fieldProblem(shapes[i], laterFieldFilled[i]);
    if (problem.empty() && kFields[i].text == &ScoreColumn::frequency) {
      frequency = fieldNumber(trimBlanks(text));
      if (!frequency)
        problem = "is not a number";
      else if (*frequency == -1)
        problem = "reads as -1, which marks a rest";
    } else if (problem.empty() && kFields[i].text == &ScoreColumn::length && !length) {
      problem = "is not a number";
    }
    if (!problem.empty()) return failure(FieldRefusal{kFields[i].name, quotedForMessage(text) + " " + problem});
  }
  if (other.find('\0') != std::string_view::npos)
    return failure(FieldRefusal{"other text", quotedForMessage(note.other) + " holds a NUL character"});
  return CheckedNote{*length, *frequency, other};
}

// A note whose line would end its statement in a backslash: the field that
// holds it is the other text when that reads as a field, else the last
// field that is not empty.
FieldRefusal joinRefusal(const ScoreColumn& note, std::string_view other) {
  const char* field = "other text";
  std::string_view text = note.other;
  if (!otherFillsAField(other)) {
    for (std::size_t i = kFields.size(); i-- > 0;) {
      if (!trimBlanks(note.*kFields[i].text).empty()) {
        field = kFields[i].name;
        text = note.*kFields[i].text;
        break;
      }
    }
  }
  return {field, quotedForMessage(text) +
                     " ends its statement in a backslash, which would join the next line of the file to this note"};
}

// The line of a note after its start time, which `out` ends with already.
void appendLine(std::string& out, const ScoreColumn& note, const CheckedNote& checked) {
  const std::string_view pieces[] = {"  ",         note.length, "  ",          note.amplitude,
                                     "    ",       note.frequency,
                                     isWholeNumber(checked.frequency) ? "    " : "  ",
                                     note.attack,  "  ",        note.release, "\t",
                                     checked.other, kLineEnd};
  std::size_t size = 0;
  for (const std::string_view piece : pieces) size += piece.size();
  std::size_t at = out.size();
  out.resize(at + size);
  for (const std::string_view piece : pieces) {
    // An empty cell's view may hold no pointer at all, which memcpy must not be given.
    if (piece.empty()) continue;
    std::memcpy(out.data() + at, piece.data(), piece.size());
    at += piece.size();
  }
}

// What writing the tracks so far has left for the next one.
struct Progress {
  std::string text;
  std::size_t columns = 0;  // notes and rests a reader of the text will make
  std::string otherLine;    // room for an other text put on one line
};

// A track's columns read from its grid as they are needed: column k is the
// grid's column k + 1, behind the Clef.
class GridColumns {
 public:
  explicit GridColumns(const Grid& grid) : grid_(grid) {}
  std::size_t size() const { return static_cast<std::size_t>(std::max(grid_.Cols() - 1, 0)); }
  ScoreColumn operator[](std::size_t k) const {
    const int c = static_cast<int>(k) + 1;
    return {grid_.textAt(kRowName, c),      grid_.textAt(kRowLength, c),  grid_.textAt(kRowAmplitude, c),
            grid_.textAt(kRowFrequency, c), grid_.textAt(kRowAttack, c),  grid_.textAt(kRowRelease, c),
            grid_.textAt(kRowOther, c)};
  }

 private:
  const Grid& grid_;
};

// Appends the lines of one track, whose columns are a snapshot's or a
// grid's; the refusal of its first note that could not come back as it
// stands, if there is one.
template <class Columns>
std::optional<SaveRefusal> writeTrack(int number, const Columns& columns, Progress& progress) {
  if (columns.size() == 0) return std::nullopt;
  const std::string instrument = std::to_string(number);
  // A grid column counts the Clef as column 0.
  auto refusal = [&](std::size_t index, std::string field, std::string why) {
    return SaveRefusal{number, static_cast<int>(index) + 1, std::string(columns[index].name), std::move(field),
                       std::move(why)};
  };
  std::string& out = progress.text;
  out += kHeader;
  out += kLineEnd;
  out += kLineEnd;
  double running = 0;    // start of the next column: the sum of the lengths before it
  double readerEnd = 0;  // where a reader of the file will see the track so far end
  std::optional<std::size_t> unreadableRest;
  for (std::size_t k = 0; k < columns.size(); ++k) {
    const ScoreColumn column = columns[k];
    const std::optional<double> length = fieldNumber(trimBlanks(column.length));
    if (column.frequency == kRestFrequency) {
      if (!length && !unreadableRest) unreadableRest = k;
      if (length) running += *length;
      continue;
    }
    if (unreadableRest)
      return refusal(*unreadableRest, "length",
                     quotedForMessage(columns[*unreadableRest].length) +
                         " is not a number, so the notes after it would have no start time");
    const auto checked = checkNote(column, length, progress.otherLine);
    if (!checked.ok()) return refusal(k, checked.error().field, checked.error().why);
    if (!std::isfinite(running)) return refusal(k, "start", "lies beyond the range of numbers");

    // The line is written up to its start time, which a reader reads back
    // as written: exactly the running time when the text is its exact decimal.
    const std::size_t lineStart = out.size();
    out += 'i';
    out += instrument;
    out += "       ";
    const std::size_t startAt = out.size();
    const bool exactStart = appendStartTimeText(out, running);
    const std::optional<double> readerStart =
        exactStart ? std::optional<double>(running) : fieldNumber(trimBlanks(std::string_view(out).substr(startAt)));
    if (!readerStart) return refusal(k, "start", "lies beyond the range of numbers");
    const double rests = GapRests(*readerStart - readerEnd).count();
    if (rests > kMostRestsPerGap)
      return refusal(k, "start", "lies after a gap that would need more than 100,000 rests when the file is read");
    progress.columns += static_cast<std::size_t>(rests) + 1;
    if (progress.columns > kMostColumns)
      return refusal(k, "start", "lies beyond 1,000,000 notes and rests, more than a score file can hold");
    readerEnd = *readerStart + checked.value().length;

    appendLine(out, column, checked.value());
    if (joinsNextLine(std::string_view(out).substr(lineStart, out.size() - lineStart - kLineEnd.size()))) {
      FieldRefusal join = joinRefusal(column, checked.value().other);
      return refusal(k, join.field, std::move(join.why));
    }
    running += checked.value().length;
  }
  out += kLineEnd;
  out += kLineEnd;
  return std::nullopt;
}

}  // namespace

ScoreSnapshot snapshotOf(const TrackList& tracks) {
  ScoreSnapshot score;
  for (const TrackList::Track& track : tracks.inTabOrder()) {
    const Grid& grid = track.grid;
    TrackSnapshot& snapshot = score.emplace_back(TrackSnapshot{track.number, {}});
    snapshot.columns.reserve(static_cast<std::size_t>(std::max(grid.Cols() - 1, 0)));
    for (int c = 1; c < grid.Cols(); ++c)
      snapshot.columns.push_back({grid.textAt(kRowName, c), grid.textAt(kRowLength, c), grid.textAt(kRowAmplitude, c),
                                  grid.textAt(kRowFrequency, c), grid.textAt(kRowAttack, c),
                                  grid.textAt(kRowRelease, c), grid.textAt(kRowOther, c)});
  }
  return score;
}

ScoreText scoreText(const ScoreSnapshot& score) {
  Progress progress;
  for (const TrackSnapshot& track : score)
    if (std::optional<SaveRefusal> refusal = writeTrack(track.number, track.columns, progress))
      return failure(std::move(*refusal));
  return std::move(progress.text);
}

ScoreText scoreText(const TrackList& tracks) {
  const std::vector<TrackList::Track> inOrder = tracks.inTabOrder();
  Progress progress;
  // Room for lines of a usual length at once, so that the text is not
  // copied as it grows; pages of the room that no line reaches cost nothing.
  std::size_t columns = 0;
  for (const TrackList::Track& track : inOrder) columns += static_cast<std::size_t>(std::max(track.grid.Cols(), 0));
  progress.text.reserve(columns * kUsualLineRoom);
  for (const TrackList::Track& track : inOrder)
    if (std::optional<SaveRefusal> refusal = writeTrack(track.number, GridColumns(track.grid), progress))
      return failure(std::move(*refusal));
  return std::move(progress.text);
}

}  // namespace quaverly
