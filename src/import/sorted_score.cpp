#include "import/sorted_score.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>

#include "import/sorted_numbers.h"

namespace quaverly {

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

// The events of one section, with times from the section's beginning.
class Section {
 public:
  void note(CsoundNote note) {
    reach(note.start + std::max(note.length, 0.0));
    tie(note.instrument, note.start);
    if (note.length < 0) held_[note.instrument] = notes_.size();
    notes_.push_back(std::move(note));
  }
  // A negative instrument ends the held note of the same number.
  void noteEnd(double instrument, double time) {
    reach(time);
    tie(instrument, time);
  }
  void reach(double time) { end_ = std::max(end_, time); }

  // Appends the section's notes at the given offset; returns the section's length.
  double close(double offset, std::vector<CsoundNote>& out) {
    for (const auto& [instrument, index] : held_) notes_[index].length = end_ - notes_[index].start;
    for (CsoundNote& n : notes_) {
      n.start += offset;
      out.push_back(std::move(n));
    }
    const double length = end_;
    *this = Section{};
    return length;
  }

 private:
  // A held note ends where the next event of its instrument number, fraction included, begins.
  void tie(double instrument, double time) {
    const auto it = held_.find(instrument);
    if (it == held_.end()) return;
    notes_[it->second].length = time - notes_[it->second].start;
    held_.erase(it);
  }

  std::vector<CsoundNote> notes_;
  std::map<double, std::size_t> held_;
  double end_ = 0;
};

// The warped (tempo-applied) time of a statement: the sorter writes each
// time twice, as the score gave it and as it is played.
std::optional<double> playedTime(const std::vector<std::string_view>& fields, std::size_t at) {
  return at < fields.size() ? sortedNumber(fields[at]) : std::nullopt;
}

void readNote(const std::vector<std::string_view>& f, Section& section, SkippedStatements& skipped) {
  if (f.empty()) {
    ++skipped.others;
    return;
  }
  if (f[0].front() == '"' || (f[0].size() > 1 && f[0][0] == '-' && f[0][1] == '"')) {
    ++skipped.namedInstruments;
    // Csound plays it all the same, so it holds its section open as long as any note.
    if (const auto start = playedTime(f, 2)) section.reach(*start + std::max(playedTime(f, 4).value_or(0), 0.0));
    return;
  }
  const std::optional<double> instrument = sortedNumber(f[0]);
  const std::optional<double> start = playedTime(f, 2);
  // Csound numbers instruments from 1; a number beyond an int is no instrument of any orchestra.
  if (!instrument || !start || *instrument == 0 || std::fabs(*instrument) >= 2147483647.0) {
    ++skipped.others;
    return;
  }
  if (*instrument < 0) {
    ++skipped.noteEnds;
    section.noteEnd(-*instrument, *start);
    return;
  }
  CsoundNote note;
  note.instrument = *instrument;
  note.start = *start;
  note.length = playedTime(f, 4).value_or(0);
  for (std::size_t i = 5; i < f.size(); ++i) note.fields.emplace_back(f[i]);
  section.note(std::move(note));
}

}  // namespace

std::vector<std::string_view> sortedFields(std::string_view text) {
  std::vector<std::string_view> fields;
  std::size_t i = 0;
  while (i < text.size()) {
    if (isBlank(text[i])) {
      ++i;
      continue;
    }
    const std::size_t begin = i;
    if (text[i] == '"' || (text[i] == '-' && i + 1 < text.size() && text[i + 1] == '"')) {
      i = text.find('"', text[i] == '"' ? i + 1 : i + 2);
      i = i == std::string_view::npos ? text.size() : i + 1;
    }
    while (i < text.size() && !isBlank(text[i])) ++i;
    fields.push_back(text.substr(begin, i - begin));
  }
  return fields;
}

SortedScore readSortedScore(std::string_view output) {
  SortedScore score;
  Section section;
  double offset = 0;
  std::size_t pos = 0;
  while (pos < output.size()) {
    std::size_t end = output.find('\n', pos);
    if (end == std::string_view::npos) end = output.size();
    std::string_view line = output.substr(pos, end - pos);
    pos = end + 1;
    while (!line.empty() && isBlank(line.front())) line.remove_prefix(1);
    if (line.empty()) continue;
    const char kind = line.front();
    const std::vector<std::string_view> f = sortedFields(line.substr(1));
    if (kind == 'e') break;
    switch (kind) {
      case 'i':
        readNote(f, section, score.skipped);
        break;
      case 's':
        offset += section.close(offset, score.notes);
        break;
      case 'w':
        break;  // the tempo, already applied to every time
      case 'f':
        // Table 0 makes no table: it only keeps the section going until its time.
        if (!f.empty() && sortedNumber(f[0]) != 0.0) ++score.skipped.fTables;
        // Written as "f 0 time played-time", or "f0 time" after a line Csound could not read.
        if (const auto time = playedTime(f, f.size() > 2 ? 2 : 1)) section.reach(*time);
        break;
      case 'q':
      case 'a':
      case 'd':
        ++(kind == 'q' ? score.skipped.mutes : kind == 'a' ? score.skipped.advances : score.skipped.instrumentEnds);
        if (const auto time = playedTime(f, 2)) section.reach(*time);
        break;
      default:
        ++score.skipped.others;
        break;
    }
  }
  section.close(offset, score.notes);
  return score;
}

}  // namespace quaverly
