#include "scorefile/score_writer.h"

#include <array>
#include <cmath>

#include "core/number_text.h"
#include "core/track_grid.h"
#include "scorefile/score_fields.h"
#include "scorefile/score_parser.h"
#include "scorefile/score_tables.h"

namespace quaverly {

namespace {

constexpr std::string_view kHeader = ";Instrument\tStart\tLength\tAmplitude\tFrequency\tAttack\tRelease\tOther";
constexpr std::string_view kLineEnd = "\r\n";

struct Field {
  const char* name;
  int row;
};
// The fields of an `i` line after the start, in line order; the other text follows them.
constexpr std::array<Field, 5> kFields{{{"length", kRowLength},
                                        {"amplitude", kRowAmplitude},
                                        {"frequency", kRowFrequency},
                                        {"attack", kRowAttack},
                                        {"release", kRowRelease}}};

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

bool isWholeNumber(std::optional<double> value) {
  return value && fitsInt16(*value) && *value == roundHalfEven(*value);
}

// The part of the other text that the reader takes for a field: what stands before its comment.
bool otherFillsAField(std::string_view other) { return !trimBlanks(other.substr(0, other.find(';'))).empty(); }

bool holdsLineBreak(std::string_view text) { return text.find_first_of("\r\n") != std::string_view::npos; }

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

class Writer {
 public:
  explicit Writer(const TrackList& tracks) : tracks_(tracks) {}

  ScoreText run() {
    for (const TrackList::Track& track : tracks_.inTabOrder()) {
      if (result_.refusal) break;
      writeTrack(std::to_string(track.number), track.grid);
    }
    if (result_.refusal) result_.text.clear();
    return std::move(result_);
  }

 private:
  void writeTrack(std::string_view instrument, const Grid& grid) {
    const int cols = grid.Cols();
    if (cols <= 1) return;
    out() += kHeader;
    out() += kLineEnd;
    out() += kLineEnd;
    double running = 0;    // start of the next column: the sum of the lengths before it
    double readerEnd = 0;  // where a reader of the file will see the track so far end
    int unreadableRest = 0;
    for (int k = 1; k < cols; ++k) {
      const std::string& lengthText = grid.textAt(kRowLength, k);
      const std::optional<double> length = fieldNumber(trimBlanks(lengthText));
      length_ = length;
      if (grid.textAt(kRowFrequency, k) == kRestFrequency) {
        if (!length && unreadableRest == 0) unreadableRest = k;
        if (length) running += *length;
        continue;
      }
      if (unreadableRest != 0)
        return refuse(instrument, grid, unreadableRest, "length",
                      quotedForMessage(grid.textAt(kRowLength, unreadableRest)) +
                          " is not a number, so the notes after it would have no start time");
      if (!checkNote(instrument, grid, k)) return;
      if (!std::isfinite(running)) return refuse(instrument, grid, k, "start", "lies beyond the range of numbers");

      const std::string start = startTimeText(running);
      const std::optional<double> readerStart = fieldNumber(trimBlanks(start));
      if (!readerStart) return refuse(instrument, grid, k, "start", "lies beyond the range of numbers");
      const double rests = GapRests(*readerStart - readerEnd).count();
      if (rests > kMostRestsPerGap)
        return refuse(instrument, grid, k, "start",
                      "lies after a gap that would need more than 100,000 rests when the file is read");
      columns_ += static_cast<std::size_t>(rests) + 1;
      if (columns_ > kMostColumns)
        return refuse(instrument, grid, k, "start",
                      "lies beyond 1,000,000 notes and rests, more than a score file can hold");
      readerEnd = *readerStart + *length;

      const std::size_t lineStart = out().size();
      appendLine(instrument, start, grid, k);
      if (joinsNextLine(std::string_view(out()).substr(lineStart, out().size() - lineStart - kLineEnd.size())))
        return refuseJoin(instrument, grid, k);
      running += *length;
    }
    out() += kLineEnd;
    out() += kLineEnd;
  }

  // Whether every field of the note at column k would read back as it stands.
  bool checkNote(std::string_view instrument, const Grid& grid, int k) {
    const std::string& other = grid.textAt(kRowOther, k);
    if (holdsLineBreak(other)) {
      putOnOneLine(other, otherLine_);
      other_ = otherLine_;
    } else {
      other_ = other;
    }
    std::array<TextShape, kFields.size()> shapes;
    for (std::size_t i = 0; i < kFields.size(); ++i) shapes[i] = shapeOf(grid.textAt(kFields[i].row, k));
    bool laterFilled = otherFillsAField(other_);
    std::array<bool, kFields.size()> laterFieldFilled{};
    for (std::size_t i = kFields.size(); i-- > 0;) {
      laterFieldFilled[i] = laterFilled;
      laterFilled = laterFilled || !shapes[i].empty;
    }
    for (std::size_t i = 0; i < kFields.size(); ++i) {
      const std::string& text = grid.textAt(kFields[i].row, k);
      std::string problem = fieldProblem(shapes[i], laterFieldFilled[i]);
      if (problem.empty() && kFields[i].row == kRowFrequency) {
        const std::optional<double> value = fieldNumber(trimBlanks(text));
        if (!value)
          problem = "is not a number";
        else if (*value == -1)
          problem = "reads as -1, which marks a rest";
        frequency_ = value;
      } else if (problem.empty() && kFields[i].row == kRowLength && !length_) {
        problem = "is not a number";
      }
      if (!problem.empty()) {
        refuse(instrument, grid, k, kFields[i].name, quotedForMessage(text) + " " + problem);
        return false;
      }
    }
    if (other_.find('\0') != std::string_view::npos) {
      refuse(instrument, grid, k, "other text", quotedForMessage(other) + " holds a NUL character");
      return false;
    }
    return true;
  }

  // The note's line would end its statement in a backslash: the field that
  // holds it is the other text when that reads as a field, else the last
  // field that is not empty.
  void refuseJoin(std::string_view instrument, const Grid& grid, int k) {
    const char* field = "other text";
    int row = kRowOther;
    if (!otherFillsAField(other_)) {
      for (std::size_t i = kFields.size(); i-- > 0;) {
        if (!trimBlanks(grid.textAt(kFields[i].row, k)).empty()) {
          field = kFields[i].name;
          row = kFields[i].row;
          break;
        }
      }
    }
    refuse(instrument, grid, k, field,
           quotedForMessage(grid.textAt(row, k)) +
               " ends its statement in a backslash, which would join the next line of the file to this note");
  }

  void appendLine(std::string_view instrument, const std::string& start, const Grid& grid, int k) {
    const std::string& frequency = grid.textAt(kRowFrequency, k);
    std::string& o = out();
    o += 'i';
    o += instrument;
    o += "       ";
    o += start;
    o += "  ";
    o += grid.textAt(kRowLength, k);
    o += "  ";
    o += grid.textAt(kRowAmplitude, k);
    o += "    ";
    o += frequency;
    o += isWholeNumber(frequency_) ? "    " : "  ";
    o += grid.textAt(kRowAttack, k);
    o += "  ";
    o += grid.textAt(kRowRelease, k);
    o += '\t';
    o += other_;
    o += kLineEnd;
  }

  void refuse(std::string_view instrument, const Grid& grid, int column, const char* field, std::string why) {
    result_.refusal =
        SaveRefusal{std::string(instrument), column, grid.textAt(kRowName, column), field, std::move(why)};
  }

  std::string& out() { return result_.text; }

  const TrackList& tracks_;
  ScoreText result_;
  std::size_t columns_ = 0;
  // The length and frequency of the note being written, each read once.
  std::optional<double> length_, frequency_;
  // Its other text as written: the cell, or otherLine_ when the cell holds line breaks.
  std::string_view other_;
  std::string otherLine_;
};

}  // namespace


ScoreText scoreText(const TrackList& tracks) { return Writer(tracks).run(); }

}  // namespace quaverly
