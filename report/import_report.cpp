// One line of the import report for one score file: Csound plays the
// original and the imported file on an orchestra of stand-in instruments that
// print when each note starts (and, where the original orchestra fixes it,
// the note's pitch in hertz as that orchestra computes it); the two are
// compared note for note.
//
// Output, tab-separated: file, verdict, notes Csound played, notes of the
// import, onsets agree (1/0), pitch fixed by the orchestra (1/0), pitch
// agrees (1/0), pitch agrees on values alone (1/0), detail.
#include <csound/csound.h>

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "import/csd_text.h"
#include "import/csound_score.h"
#include "import/csound_sorter.h"
#include "import/imported_file.h"
#include "import/imported_score.h"
#include "import/orchestra_pitch.h"
#include "import/sorted_score.h"
#include "filesystem/file_io.h"

namespace {

using namespace quaverly;

// One printed note start: its score time in seconds, and the pitch in hertz that its instrument
// computed, which is 0 when that instrument was given no pitch expression.
struct Onset {
  double time = 0;
  double hz = 0;
};

// One Csound performance. ok is false when the orchestra does not compile or the score does not
// read or start, and messages then holds Csound's log. onsets come back sorted by time.
struct Played {
  bool ok = false;
  std::string messages;
  std::vector<Onset> onsets;
};

// Gathers everything Csound prints for one instance; play hands it to Csound as host data so that
// collect can find it again.
struct Log {
  std::string text;
};

// Message callback that formats each message into a 2048-byte buffer and appends it to the log.
// vsnprintf returns the length it would have written, so a longer message is cut to 2047
// characters, the buffer minus its terminating null. The va_list is copied before use so that the
// one passed in is left untouched.
void collect(CSOUND* csound, int, const char* format, va_list args) {
  auto* log = static_cast<Log*>(csoundGetHostData(csound));
  char buffer[2048];
  va_list copy;
  va_copy(copy, args);
  const int n = std::vsnprintf(buffer, sizeof buffer, format, copy);
  va_end(copy);
  if (n > 0) log->text.append(buffer, std::min<std::size_t>(static_cast<std::size_t>(n), sizeof buffer - 1));
}

// Builds the orchestra expression that turns the chosen p-field into hertz: field 4 in Pch gives
// "cpspch(p4)", and field 5 in Hz gives plain "p5".
std::string pitchExpression(const PitchChoice& choice) {
  const std::string p = "p" + std::to_string(choice.field);
  switch (choice.unit) {
    case PitchUnit::Pch: return "cpspch(" + p + ")";
    case PitchUnit::Oct: return "cpsoct(" + p + ")";
    case PitchUnit::Midi: return "cpsmidinn(" + p + ")";
    case PitchUnit::Hz: return p;
  }
  // Reached only for a PitchUnit outside the four cases; the instrument then prints a pitch of 0.
  return "0";
}

// Stand-ins for every instrument the score plays; each prints its onset and a pitch.
std::string standInOrchestra(const std::set<int>& numbers, const std::set<std::string>& names,
                             const std::map<int, std::string>& pitchOf) {
  // One sample a control period: onsets fall on a 0.1 ms grid, ten times finer than the 1 ms compared.
  std::string orc = "sr = 10000\nksmps = 1\nnchnls = 1\n0dbfs = 1\n";
  // Each numbered instrument reads its start with times and prints p1, that start and a pitch. An
  // instrument with no entry in pitchOf prints 0, which samePitches then treats as a 0 Hz note.
  for (const int n : numbers) {
    const auto it = pitchOf.find(n);
    orc += "instr " + std::to_string(n) + "\nitim times\nprints \"ONSET %d %.9f %.9f\\n\", p1, itim, " +
           (it == pitchOf.end() ? std::string("0") : it->second) + "\nendin\n";
  }
  // Named instruments get empty bodies, so the score's calls to them compile and play but print
  // nothing and never count as onsets.
  for (const std::string& name : names) orc += "instr " + name + "\nendin\n";
  return orc;
}

// Runs one Csound instance with no sound output (-n) and no displays (-d), one control period at a
// time, until the score finishes or its time passes stopAfter. It then parses the ONSET lines out
// of the log. The instance is destroyed on every path out.
Played play(const std::string& orchestra, const std::string& score, double stopAfter) {
  Played played;
  Log log;
  CSOUND* csound = csoundCreate(&log);
  csoundSetMessageCallback(csound, collect);
  csoundSetOption(csound, "-n");
  csoundSetOption(csound, "-d");
  if (csoundCompileOrc(csound, orchestra.c_str()) != 0) {
    played.messages = "stand-in orchestra refused: " + log.text;
    csoundDestroy(csound);
    return played;
  }
  // A score that fails to read or start returns Csound's own messages without the orchestra
  // prefix, so the two failures read differently in the report.
  if (csoundReadScore(csound, score.c_str()) != 0 || csoundStart(csound) != 0) {
    played.messages = log.text;
    csoundDestroy(csound);
    return played;
  }
  // csoundPerformKsmps returns nonzero once the score is done; stopAfter ends a performance whose
  // score would run past it.
  while (csoundPerformKsmps(csound) == 0)
    if (csoundGetScoreTime(csound) > stopAfter) break;
  csoundCleanup(csound);
  csoundDestroy(csound);
  played.ok = true;
  std::istringstream lines(log.text);
  std::string line;
  while (std::getline(lines, line)) {
    // The log mixes Csound's own messages with the printed lines, so only lines containing "ONSET
    // " are parsed, starting from that marker. A line whose three fields do not all read is
    // dropped.
    const std::size_t at = line.find("ONSET ");
    if (at == std::string::npos) continue;
    int instrument = 0;
    Onset onset;
    if (std::sscanf(line.c_str() + at, "ONSET %d %lf %lf", &instrument, &onset.time, &onset.hz) == 3)
      played.onsets.push_back(onset);
  }
  // Sorted by time alone, so notes that start together may come out in any order. sameOnsets,
  // which compares times only, and samePitches, which matches within a window, both allow for
  // this.
  std::sort(played.onsets.begin(), played.onsets.end(), [](const Onset& a, const Onset& b) { return a.time < b.time; });
  return played;
}

// Instruments of a score as Csound's sorter finds them.
void instrumentsOf(const std::string& sorted, std::set<int>& numbers, std::set<std::string>& names) {
  // Reads p1 from each i-statement of the sorter's output. A leading minus is dropped. A quoted p1
  // is a name with its quotes stripped. Any other p1 is read as a number and truncated, so 3.01
  // counts as instrument 3, and values below 1 are skipped.
  std::istringstream lines(sorted);
  std::string line;
  while (std::getline(lines, line)) {
    if (line.size() < 3 || line[0] != 'i') continue;
    const std::vector<std::string_view> f = sortedFields(std::string_view(line).substr(1));
    if (f.empty()) continue;
    std::string_view p1 = f[0];
    if (!p1.empty() && p1.front() == '-') p1.remove_prefix(1);
    if (!p1.empty() && p1.front() == '"') {
      names.insert(std::string(p1.substr(1, p1.size() - 2)));
    } else {
      const double n = std::atof(std::string(p1).c_str());
      if (n >= 1) numbers.insert(static_cast<int>(n));
    }
  }
}

// The lists agree when they have the same length and each k-th start, in time order, lies within 1
// ms of the other's: 1.0004 against 1.0 agrees, 1.002 does not.
bool sameOnsets(const std::vector<Onset>& a, const std::vector<Onset>& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t k = 0; k < a.size(); ++k)
    if (std::fabs(a[k].time - b[k].time) > 1e-3) return false;
  return true;
}

// Every note of the truth has a note of the other within 1 ms whose pitch is within 1%.
bool samePitches(const std::vector<Onset>& truth, std::vector<Onset> other) {
  // For each truth onset in time order, picks the unused onset within 1 ms whose pitch is nearest
  // and marks it used so it cannot match twice. The check fails when no onset is in the window, or
  // when the nearest misses by more than 1% of the truth's pitch: 440 Hz accepts 444 but not 445.
  std::vector<bool> used(other.size(), false);
  std::size_t from = 0;
  for (const Onset& t : truth) {
    while (from < other.size() && other[from].time < t.time - 1e-3) ++from;
    std::size_t best = other.size();
    for (std::size_t k = from; k < other.size() && other[k].time <= t.time + 1e-3; ++k) {
      if (used[k]) continue;
      if (best == other.size() || std::fabs(other[k].hz - t.hz) < std::fabs(other[best].hz - t.hz)) best = k;
    }
    if (best == other.size()) return false;
    used[best] = true;
    // Written as a negated <= so that a NaN pitch fails the test instead of passing it.
    if (!(std::fabs(other[best].hz - t.hz) <= 0.01 * std::fabs(t.hz))) return false;
  }
  return true;
}

// Keeps the detail on one field of one row: tabs and line breaks would split the tab-separated
// output. The text is then cut to 160 characters.
std::string oneLine(std::string text) {
  for (char& c : text)
    if (c == '\n' || c == '\t' || c == '\r') c = ' ';
  if (text.size() > 160) text = text.substr(0, 160);
  return text;
}

void report(const std::string& path, const std::string& verdict, std::size_t truth, std::size_t imported,
            bool onsets, bool fixed, bool pitch, bool guessed, const std::string& detail) {
  std::printf("%s\t%s\t%zu\t%zu\t%d\t%d\t%d\t%d\t%s\n", path.c_str(), verdict.c_str(), truth, imported, onsets, fixed,
              pitch, guessed, oneLine(detail).c_str());
}

}  // namespace

// Takes one file and exits with 2 on wrong usage. Otherwise it prints exactly one report line and
// returns 0, whatever the verdict.
int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: import_report FILE\n");
    return 2;
  }
  const std::string path = argv[1];
  csoundInitialize(CSOUNDINIT_NO_SIGNAL_HANDLER | CSOUNDINIT_NO_ATEXIT);
  const FileBytes file = readWholeFile(path, kLargestCsoundFile);
  // The comma operator prints the report and returns 0 in one statement, as every early exit below
  // does.
  if (!file.ok()) return report(path, "unreadable", 0, 0, 0, 0, 0, 0, file.error()), 0;

  std::string scoreText = file.value();
  std::string orchestra;
  // For a .csd file, the score and orchestra sections are taken out. A file with no score, or
  // whose score comes from a program, is reported without being played.
  if (isCsd(file.value())) {
    const CsdParts parts = csdParts(file.value());
    if (!parts.score) return report(path, "no-score", 0, 0, 0, 0, 0, 0, ""), 0;
    if (!parts.scoreProgram.empty()) return report(path, "score-by-program", 0, 0, 0, 0, 0, 0, parts.scoreProgram), 0;
    scoreText = std::string(*parts.score);
    if (parts.orchestra) orchestra = std::string(*parts.orchestra);
  }
  // The folder is handed to the sorter and the reader. With no slash in the path, find_last_of
  // gives npos, and substr(0, npos) keeps the whole path.
  const std::string folder = path.substr(0, path.find_last_of('/'));

  // What Csound plays of the original.
  const SorterRun sorted = sortScore(scoreText, folder);
  std::set<int> numbers;
  std::set<std::string> names;
  instrumentsOf(sorted.output, numbers, names);
  // Instruments the original orchestra gives a pitch for print it through the matching conversion;
  // all others print 0.
  const std::map<int, PitchChoice> told = orchestraPitch(orchestra);
  std::map<int, std::string> truthPitch;
  for (const auto& [n, choice] : told) truthPitch[n] = pitchExpression(choice);

  // The performance limit is the latest note end, with negative lengths counted as 0, capped at
  // 36000 s and given 30 s more: a last note ending at 12.5 s stops after 42.5 s. Both
  // performances share this limit.
  double end = 0;
  const SortedScore expanded = readSortedScore(sorted.output);
  for (const CsoundNote& n : expanded.notes) end = std::max(end, n.start + std::max(0.0, n.length));
  const double stopAfter = std::min(end, 36000.0) + 30;
  const Played truth = play(standInOrchestra(numbers, names, truthPitch), scoreText, stopAfter);
  if (!truth.ok) return report(path, "csound-refuses", 0, 0, 0, 0, 0, 0, truth.messages), 0;
  // A score that plays but prints no onset leaves nothing to compare.
  if (truth.onsets.empty()) return report(path, "no-notes", 0, 0, 0, 0, 0, 0, ""), 0;

  // The import, and Csound playing the file it makes.
  const CsoundScoreReading reading = readCsoundScore(file.value(), folder);
  if (!reading.ok()) return report(path, "import-refuses", truth.onsets.size(), 0, 0, 0, 0, 0, reading.error), 0;
  const ImportedFile imported = importedFile(*reading.score);
  if (!imported.ok()) return report(path, "import-fails", truth.onsets.size(), 0, 0, 0, 0, 0, imported.error), 0;
  std::set<int> tracks;
  std::set<std::string> none;
  // The imported text goes through the sorter again to learn which instruments it calls. Any names
  // land in none and get empty bodies like the original's.
  instrumentsOf(sortScore(imported.text).output, tracks, none);
  std::map<int, std::string> frequencyField;
  // Every instrument of the imported file prints p5 as its pitch in hertz.
  for (const int t : tracks) frequencyField[t] = "p5";
  const Played again = play(standInOrchestra(tracks, none, frequencyField), imported.text, stopAfter);
  if (!again.ok) return report(path, "import-unplayable", truth.onsets.size(), 0, 0, 0, 0, 0, again.messages), 0;

  const bool onsets = sameOnsets(truth.onsets, again.onsets);
  // The orchestra fixes the pitch when it says where every played instrument keeps it.
  bool fixed = !told.empty();
  for (const ScoreInstrument& i : reading.score->instruments) fixed = fixed && told.count(i.number);
  bool pitch = false, guessed = false;
  if (fixed) {
    pitch = samePitches(truth.onsets, again.onsets);
    // The values alone: the bare score, no orchestra.
    const CsoundScoreReading alone = readCsoundScore(scoreText, folder);
    if (alone.ok()) {
      std::vector<Onset> guesses;
      for (const ScoreInstrument& i : alone.score->instruments)
        for (const std::size_t k : i.notes) {
          const CsoundNote& n = alone.score->sorted.notes[k];
          guesses.push_back({n.start, noteCells(n, i.choice).frequencyValue});
        }
      std::sort(guesses.begin(), guesses.end(), [](const Onset& a, const Onset& b) { return a.time < b.time; });
      guessed = samePitches(truth.onsets, guesses);
    }
  }
  std::string detail;
  // The detail is built only when the onsets differ. It gives both counts, then the first index,
  // within the shorter list, whose starts are more than 1 ms apart. When the counts differ but
  // every shared start agrees, only the counts appear.
  if (!onsets) {
    detail = "played " + std::to_string(truth.onsets.size()) + ", imported " + std::to_string(again.onsets.size());
    for (std::size_t k = 0; k < std::min(truth.onsets.size(), again.onsets.size()); ++k)
      if (std::fabs(truth.onsets[k].time - again.onsets[k].time) > 1e-3) {
        detail += "; first difference at note " + std::to_string(k) + ": " + std::to_string(truth.onsets[k].time) +
                  " against " + std::to_string(again.onsets[k].time);
        break;
      }
  }
  // The verdict follows the onsets alone; the pitch results appear only in their own columns.
  report(path, onsets ? "agrees" : "differs", truth.onsets.size(), again.onsets.size(), onsets, fixed, pitch, guessed,
         detail);
  return 0;
}
