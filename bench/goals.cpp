/*
 * Builds and prints the table of performance goals from the benchmark table and the fresh-window
 * runs. printGoals calls the row builders of Goals in order. Each builder looks up medians by
 * benchmark name and size, forms a ratio, a time, a byte count or a speed, and appends one Row. A
 * row that lacks any of its figures keeps "-" and prints as not measured. print sizes the columns
 * to the widest entries and then prints every row in the order it was added.
 */
#include "goals.h"

#include <algorithm>
#include <cstdio>
#include <functional>
#include <optional>
#include <string>

namespace quaverly::bench {

namespace {

// A megabyte here is 2^20 bytes, so 60 * kMB is 62,914,560 bytes.
constexpr double kMB = 1024.0 * 1024.0;
// The peak of a process's memory moves by a few pages from run to run; a
// step that allocates nothing new may show this much.
constexpr double kMemoryNoise = 1.0 * kMB;

// One printed line. measured decides whether it reads "not measured", and informative suppresses
// the met / not met verdict.
struct Row {
  std::string what;
  std::string figure;  // "-" when it was not measured
  std::string goal;
  bool measured = false;
  bool met = false;
  bool informative = false;  // a figure without a goal
};

// Two decimals and an x: 1.234 gives "1.23x".
std::string ratioText(double r) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.2fx", r);
  return buf;
}

// 1,572,864 bytes gives "1.5 MB".
std::string mbText(double bytes) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.1f MB", bytes / kMB);
  return buf;
}

std::string spreadText(const Spread& s, const std::function<std::string(double)>& text) {
  // With several values the spread follows the median, as in "12.0 MB (11.5 MB..12.4 MB, n=5)".
  if (s.count <= 1) return text(s.median);
  return text(s.median) + " (" + text(s.low) + ".." + text(s.high) + ", n=" + std::to_string(s.count) + ")";
}

// A figure over the fresh runs: the median with its spread.
Spread freshSpread(const std::vector<FreshWindowRun>& runs, const std::function<double(const FreshWindowRun&)>& of) {
  // One value is taken from each run, in run order, before the spread is computed.
  std::vector<double> values;
  for (const FreshWindowRun& r : runs) values.push_back(of(r));
  return spreadOf(values);
}

// Holds references to the table and the fresh figures, so both must outlive it; rows are only
// appended, never changed.
class Goals {
 public:
  Goals(const TableReporter& table, const FreshWindowFigures& fresh) : table_(table), fresh_(fresh) {}

  // operation / floor at a size, median against median, at most `most` times.
  void ratio(const std::string& what, const std::string& op, const std::string& floor, long size, double most) {
    Row row{what, "-", "<= " + ratioText(most)};
    const auto a = table_.seconds(op, size), b = table_.seconds(floor, size);
    // The row is filled only when both medians exist and the floor is above zero, which also keeps
    // the division defined. For example, 30 ms over 12 ms gives 2.50x, which is not met against a
    // bound of 2.0.
    if (a && b && b->median > 0) {
      const double r = a->median / b->median;
      row.figure = ratioText(r) + "  (" + spreadText(*a, humanTime) + " / " + spreadText(*b, humanTime) + ")";
      row.measured = true;
      row.met = r <= most;
    }
    rows_.push_back(row);
  }

  // The median time of an operation at each size, every one at most `most`.
  void time(const std::string& what, const std::string& op, std::initializer_list<long> sizes, double most) {
    // Adds one row per size, with the size in its label, as in "Remove one column, core (1000)".
    for (long size : sizes) timeOnce(what + " (" + std::to_string(size) + ")", op, size, most);
  }
  void timeOnce(const std::string& what, const std::string& op, long size, double most) {
    Row row{what, "-", "<= " + humanTime(most)};
    if (const auto s = table_.seconds(op, size)) {
      row.figure = spreadText(*s, humanTime);
      row.measured = true;
      row.met = s->median <= most;
    }
    rows_.push_back(row);
  }

  // Bytes an operation counted, at most `most`; also shown per `per` of what it counted them for.
  void bytes(const std::string& what, const std::string& op, long size, const std::string& counter, double most,
             const std::string& per) {
    Row row{what, "-", "<= " + mbText(most)};
    if (const auto s = table_.counter(op, size, counter)) {
      char each[64];
      // The per-item figure is the median over the size: 5 MB (5,242,880 bytes) over 10,000 steps
      // prints "524 bytes a step".
      std::snprintf(each, sizeof each, "  (%.0f bytes a %s)", s->median / static_cast<double>(size), per.c_str());
      row.figure = spreadText(*s, mbText) + each;
      row.measured = true;
      row.met = s->median <= most;
    }
    rows_.push_back(row);
  }

  // A fresh window figure of the score of `notes` notes.
  void fresh(const std::string& what, long notes, const std::function<double(const FreshWindowRun&)>& of,
             const std::function<std::string(double)>& text, const std::string& goal,
             const std::function<bool(double)>& meets) {
    Row row{what, "-", goal};
    // No entry for the note count, or an empty list of runs, leaves the row not measured.
    if (const auto it = fresh_.find(notes); it != fresh_.end() && !it->second.empty()) {
      const Spread s = freshSpread(it->second, of);
      row.figure = spreadText(s, text);
      row.measured = true;
      // The predicate is applied to the median alone, not to the spread.
      row.met = meets(s.median);
    }
    rows_.push_back(row);
  }

  // The fresh window's first Open against the line scan floor of the same size.
  void freshRatio(const std::string& what, long notes, double most) {
    Row row{what, "-", "<= " + ratioText(most)};
    const auto floor = table_.seconds("floor_line_scan", notes);
    // The numerator is the median of the fresh first Opens and the denominator is the table's
    // floor median, which is shown without its spread.
    if (const auto it = fresh_.find(notes); floor && floor->median > 0 && it != fresh_.end() && !it->second.empty()) {
      const Spread s = freshSpread(it->second, [](const FreshWindowRun& r) { return r.openSeconds; });
      const double r = s.median / floor->median;
      row.figure = ratioText(r) + "  (" + spreadText(s, humanTime) + " / " + humanTime(floor->median) + ")";
      row.measured = true;
      row.met = r <= most;
    }
    rows_.push_back(row);
  }

  // How many times faster than real time a sound of `soundOp`'s length renders in `renderOp`'s time.
  void speed(const std::string& what, const std::string& renderOp, const std::string& soundOp, long size,
             double least) {
    Row row{what, "-", ">= " + ratioText(least) + " real time"};
    const auto render = table_.seconds(renderOp, size), sound = table_.seconds(soundOp, size);
    if (render && sound && render->median > 0) {
      // A 20 s sound rendered in 0.5 s gives 40.00x, and the goal is met when this is at least
      // `least`.
      const double x = sound->median / render->median;
      row.figure = ratioText(x) + " real time  (" + humanTime(sound->median) + " in " + spreadText(*render, humanTime) + ")";
      row.measured = true;
      row.met = x >= least;
    }
    rows_.push_back(row);
  }

  // A figure shown for what it tells, held to no goal.
  void info(const std::string& what, const std::optional<Spread>& s, const std::function<std::string(double)>& text) {
    // An informative row has "-" as its goal and prints no verdict.
    Row row{what, s ? spreadText(*s, text) : "-", "-"};
    row.measured = s.has_value();
    row.informative = true;
    rows_.push_back(row);
  }
  // Returns nullopt when there are no runs, so an info row built from it shows "-".
  std::optional<Spread> freshFigure(long notes, const std::function<double(const FreshWindowRun&)>& of) const {
    const auto it = fresh_.find(notes);
    if (it == fresh_.end() || it->second.empty()) return std::nullopt;
    return freshSpread(it->second, of);
  }

  void print() const {
    // The starting widths 4 and 6 fit the headers "what" and "figure".
    std::size_t whatWidth = 4, figureWidth = 6;
    for (const Row& r : rows_) {
      whatWidth = std::max(whatWidth, r.what.size());
      figureWidth = std::max(figureWidth, r.figure.size());
    }
    std::printf("\nGoals (medians; the spread in brackets)\n");
    std::printf("%-*s  %-*s  %-16s %s\n", static_cast<int>(whatWidth), "what", static_cast<int>(figureWidth), "figure",
                "goal", "");
    for (const Row& r : rows_)
      std::printf("%-*s  %-*s  %-16s %s\n", static_cast<int>(whatWidth), r.what.c_str(), static_cast<int>(figureWidth),
                  r.figure.c_str(), r.goal.c_str(),
                  !r.measured ? "not measured" : r.informative ? "" : r.met ? "met" : "not met");
  }

 private:
  const TableReporter& table_;
  const FreshWindowFigures& fresh_;
  std::vector<Row> rows_;
};

}  // namespace

void printGoals(const TableReporter& table, const FreshWindowFigures& fresh) {
  Goals g(table, fresh);
  // below makes a bound predicate: below(1e-3)(0.0008) is true.
  const auto below = [](double most) { return [most](double v) { return v <= most; }; };
  g.ratio("Open in the core vs line scan floor, 100k", "open", "floor_line_scan", 100000, 2.0);
  g.ratio("  (parse alone vs the same floor, 100k)", "parse", "floor_line_scan", 100000, 2.0);
  g.freshRatio("Open in the window, fresh process, vs line scan floor, 100k", 100000, 3.0);
  // The bound 50e-6 is 50 microseconds, applied separately at each of the four sizes.
  g.time("Insert at column 1, core", "note_insert_at_1", {1000, 10000, 100000, 1000000}, 50e-6);
  g.time("Remove one column, core", "remove_one", {1000, 10000, 100000, 1000000}, 50e-6);
  g.time("Insert at column 1 with the view's update and paint", "window_insert_at_1", {100000}, 1e-3);
  g.time("Remove one column with the view's update and paint", "window_remove_one", {100000}, 1e-3);
  g.time("First note appended after Open, core", "note_append", {100000}, 1e-3);
  g.fresh("First note appended after Open, window, 100k", 100000, [](const FreshWindowRun& r) { return r.appendSeconds; },
          humanTime, "<= 1.00 ms", below(1e-3));
  // The rise is the peak after the note minus the peak after the Open; a step that allocates
  // nothing may still show up to kMemoryNoise.
  g.fresh("  its rise of the peak memory, 100k", 100000,
          [](const FreshWindowRun& r) { return r.appendedBytes - r.openedBytes; }, mbText, "<= 1 MB (noise)",
          below(kMemoryNoise));
  g.time("Undo of a 1,000-column removal, core", "undo_remove_1000", {100000, 1000000}, 1e-3);
  g.time("  its redo", "redo_remove_1000", {100000, 1000000}, 1e-3);
  g.time("  undo and redo with the view's update and paint", "window_undo_redo_remove_1000", {100000}, 16e-3);
  g.time("Undo and redo of an Open, core", "undo_redo_open", {100000}, 1e-3);
  g.time("  Open's step kept (nothing built), then undone", "open_step_kept_and_undone", {100000}, 1e-3);
  // 10 MB over 10,000 steps allows about 1,048 bytes a step on average.
  g.bytes("Memory of the history, 10,000 single-note steps", "history_memory", 10000, "history_bytes", 10 * kMB,
          "step");
  g.ratio("Save vs the same safe replace, 100k", "save", "floor_safe_replace", 100000, 1.3);
  g.ratio("Save's text alone vs a plain write, 100k", "save_text_only", "floor_plain_write", 100000, 1.5);
  g.ratio("--json vs Open in the core, 100k", "cli_json", "open", 100000, 2.0);
  g.ratio("--convert vs Open in the core, 100k", "cli_convert", "open", 100000, 2.0);
  g.ratio("  the program started anew for --json, 100k", "program_json", "open", 100000, 2.0);
  g.ratio("  the program started anew for --convert, 100k", "program_convert", "open", 100000, 2.0);
  g.fresh("Peak memory of the window process after opening, 100k", 100000,
          [](const FreshWindowRun& r) { return r.openedBytes; }, mbText, "<= 60 MB", below(60 * kMB));
  g.fresh("  after a note, a second open and a note, above the first open", 100000,
          [](const FreshWindowRun& r) { return r.endBytes - r.openedBytes; }, mbText, "<= 1 MB (noise)",
          below(kMemoryNoise));
  // The second Open keeps the first score as its step, for Undo.
  g.info("    the first score, which the history keeps for Undo (bytes in use)", g.freshFigure(100000, [](const FreshWindowRun& r) {
    return r.historyBytes;
  }), mbText);
  g.fresh("1,000,000 notes: Open in the window, fresh process", 1000000,
          [](const FreshWindowRun& r) { return r.openSeconds; }, humanTime, "<= 1.50 s", below(1.5));
  g.fresh("1,000,000 notes: peak memory of the window process", 1000000,
          [](const FreshWindowRun& r) { return r.openedBytes; }, mbText, "<= 350 MB", below(350 * kMB));
  g.speed("Render with Csound, 1,000 notes", "render", "rendered_sound", 1000, 1.0);
  // This benchmark's figure is looked up at size 1.
  g.timeOnce("Key click to its sound, hearing notes as entered (clock as device)", "click_to_sound", 1, 50e-3);
  g.info("Play to the first sound, 1,000 notes (clock as device)", table.seconds("play_to_sound", 1000), humanTime);
  g.info("1,000,000 notes: Open in the core", table.seconds("open", 1000000), humanTime);
  g.info("Peak memory of the window process before opening", g.freshFigure(100000, [](const FreshWindowRun& r) {
    return r.startedBytes;
  }), mbText);
  // Printed last, so the column widths cover every row added above.
  g.print();
}

}  // namespace quaverly::bench
