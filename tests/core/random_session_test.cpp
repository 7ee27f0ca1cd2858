// Thousands of random user actions on one window, checking after every step
// what must always hold: tabs and grids in step, the Clef first in every
// grid, the selected track in front, and every saved file opening back to
// the same notes. Deterministic from its seed; a failure prints the seed and
// the steps that led to it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "application/main_window.h"
#include "model/number_text.h"
#include "support/scripted_ports.h"

namespace quaverly::testing {
namespace {

// A pitched note as the score file keeps it: its start and its six fields.
struct SavedNote {
  // The start is the sum of the lengths of every earlier column in the grid, rests included. The
  // six fields stay as the grid's text, so an invalid entry such as "x" or "loud" compares as
  // written.
  double start;
  std::string length, amplitude, frequency, attack, release, other;
  bool operator==(const SavedNote&) const = default;
};
// A track number with its pitched notes in column order. Default equality compares the number and
// every field of every note, which is how a window is matched against a file reopened in another
// window.
struct SavedTrack {
  int number;
  std::vector<SavedNote> notes;
  bool operator==(const SavedTrack&) const = default;
};

// Prints a track for failure reports, one bracketed group per note with the fields separated by
// bars, so a mismatch between the saved and opened notes can be read field by field.
std::ostream& operator<<(std::ostream& os, const SavedTrack& t) {
  os << "track " << t.number << ":";
  for (const auto& n : t.notes)
    os << " [" << n.start << " " << n.length << "|" << n.amplitude << "|" << n.frequency << "|" << n.attack << "|"
       << n.release << "|" << n.other << "]";
  return os;
}

// An other text as the file holds it: each line break, CR LF, CR or LF, a space.
std::string onOneLine(const std::string& text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // A CR directly followed by LF is one break. For "a\r\nb\r": the CR at index 1 becomes a space
    // and the LF is skipped; then 'b' is kept and the last lone CR becomes a space, giving "a b ".
    const bool crlf = text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n';
    out += text[i] == '\r' || text[i] == '\n' ? ' ' : text[i];
    if (crlf) ++i;
  }
  return out;
}

// The notes that a save writes, track by track in tab order; tracks without
// a pitched note write none.
std::vector<SavedTrack> savedNotes(MainWindow& form) {
  std::vector<SavedTrack> out;
  for (const TrackList::Track& trackOfTab : form.tracks.inTabOrder()) {
    const int n = trackOfTab.number;
    const Grid& g = trackOfTab.grid;
    SavedTrack track{n, {}};
    // Column 0 holds the Clef, so the loop starts at column 1 with the time at 0.
    double start = 0;
    for (int c = 1; c < g.Cols(); ++c) {
      if (g.textAt(kRowFrequency, c) != kRestFrequency)
        track.notes.push_back({start, g.textAt(kRowLength, c), g.textAt(kRowAmplitude, c),
                               g.textAt(kRowFrequency, c), g.textAt(kRowAttack, c), g.textAt(kRowRelease, c),
                               onOneLine(g.textAt(kRowOther, c))});
      start += readNumber(g.textAt(kRowLength, c));
    }
    // A track with no pitched note is left out, so an empty track and a missing track compare the
    // same.
    if (!track.notes.empty()) out.push_back(track);
  }
  return out;
}

std::string fileBytes(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// Drives one MainWindow with random actions drawn from rng_, which is seeded once. The same seed
// replays the same steps. ports_ is declared before form_, and members are built in declaration
// order, so the platform exists when the window is built from it.
class RandomSession {
 public:
  RandomSession(std::uint32_t seed, std::filesystem::path folder)
      : seed_(seed), rng_(seed), folder_(std::move(folder)), form_(ports_.platform()) {
    // The window is started before any action reaches it.
    form_.start();
  }

  // Runs `steps` actions; returns false (and records why) at the first broken rule.
  bool run(int steps) {
    // The check runs after each step. The loop stops at the first recorded failure, so the log
    // ends at the step that broke a rule.
    for (int i = 0; i < steps && failure_.empty(); ++i) {
      step();
      check();
    }
    return failure_.empty();
  }

  std::string report() const {
    std::ostringstream s;
    s << "seed " << seed_ << ": " << failure_ << "\nsteps:\n";
    // Only the last 300 steps are listed. With 1000 logged steps, first is 700 and the report
    // lists steps 701 to 1000 after noting 700 earlier ones.
    const std::size_t first = log_.size() > 300 ? log_.size() - 300 : 0;
    if (first) s << "  ... " << first << " earlier steps\n";
    for (std::size_t i = first; i < log_.size(); ++i) s << "  " << i + 1 << ". " << log_[i] << "\n";
    return s.str();
  }

  int saves() const { return saves_; }
  int opens() const { return opens_; }
  int refusals() const { return refusals_; }

 private:
  // Both bounds are inclusive, so pick(0, 15) has sixteen outcomes.
  int pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
  template <class T>
  const T& pickFrom(const std::vector<T>& v) {
    // Every list passed here is a fixed, non-empty table.
    return v[static_cast<std::size_t>(pick(0, static_cast<int>(v.size()) - 1))];
  }
  void fail(const std::string& why) {
    // Only the first reason is kept, so later checks in the same step cannot replace it.
    if (failure_.empty()) failure_ = why;
  }

  void step() {
    // Each row belongs to the box at the same index in panel[] below. Each row mixes valid numbers
    // with words, empty text and, in the last row, line breaks of each kind.
    static const std::vector<std::vector<std::string>> panelTexts = {
        {"1", "0.5", "2", "0.25", "3", "0.125", "x", ""},  // length
        {"70", "100", "0", "loud", ""},                    // amplitude
        {"440", "523.25113", "1000", "-1", "110"},         // frequency
        {"0", "0.1", "soft", ""},                          // attack
        {"0", "0.2", "slow", ""},                          // release
        {"", "legato", "pan 0.5", "two\nlines", "a\r\nb\r"},  // other
    };
    TextBox* panel[] = {&form_.durationBox, &form_.amplitudeBox, &form_.frequencyBox, &form_.attackBox, &form_.releaseBox, &form_.miscBox};
    Image* palette[] = {&form_.wholeNotePicture, &form_.halfNotePicture, &form_.quarterNotePicture, &form_.eighthNotePicture, &form_.sixteenthNotePicture, &form_.thirtySecondNotePicture};
    Button* rests[] = {&form_.wholeRestButton, &form_.halfRestButton, &form_.quarterRestButton,
                       &form_.eighthRestButton, &form_.sixteenthRestButton, &form_.thirtySecondRestButton};
    Grid* grid = form_.tracks.selectedGrid();

    // Sixteen equally likely actions. Key clicks take three outcomes and grid clicks two, so they
    // come up more often than the rest.
    switch (pick(0, 15)) {
      case 0:
      case 1:
      case 2: {
        const float x = static_cast<float>(pick(-200, 11800));
        const float y = static_cast<float>(pick(0, 1575));
        log_.push_back("key click at " + std::to_string(static_cast<int>(x)) + "," + std::to_string(static_cast<int>(y)));
        form_.keyboard.userMouseMove(0, 0, x, y);
        form_.keyboard.userClick();
        break;
      }
      case 3: {
        const int i = pick(0, 5);
        log_.push_back("palette " + std::to_string(i + 1));
        palette[i]->userClick();
        break;
      }
      case 4: {
        const int i = pick(0, 5);
        log_.push_back("rest button " + std::to_string(i + 1));
        rests[i]->userClick();
        break;
      }
      case 5:
        // The logged text decides which button is clicked, so the log and the action always agree.
        log_.push_back(pick(0, 1) ? "insert mode" : "append mode");
        (log_.back() == "insert mode" ? form_.insertModeButton : form_.appendModeButton).userClick();
        break;
      case 6:
      case 7:
        // There may be no selected grid. Column 0, the Clef, can be picked like any other column.
        if (grid && grid->Cols() > 0) {
          const int c = pick(0, grid->Cols() - 1);
          const int row = pick(0, 8);
          // One time in five the action is a drag from c to a second random column, which may lie
          // before c.
          if (pick(0, 4) == 0) {
            const int end = pick(0, grid->Cols() - 1);
            log_.push_back("drag " + std::to_string(c) + ".." + std::to_string(end));
            grid->userDrag(row, c, end);
          } else {
            log_.push_back("click column " + std::to_string(c));
            grid->userClick(row, c);
          }
        }
        break;
      case 8: {
        const int box = pick(0, 5);
        const std::string& text = pickFrom(panelTexts[static_cast<std::size_t>(box)]);
        log_.push_back("type \"" + text + "\" into Text" + std::to_string(box + 1));
        panel[box]->userEdit(text);
        break;
      }
      case 9:
        if (pick(0, 1)) {
          log_.push_back("Remove Note");
          form_.removeNoteButton.userClick();
        } else if (grid) {
          log_.push_back("Delete key");
          grid->userKeyDown(46, 0);
        }
        break;
      case 10:
        log_.push_back("Add Track");
        form_.addTrackButton.userClick();
        break;
      case 11: {
        // OK is answered two times in three, Cancel once.
        const bool ok = pick(0, 2) != 0;
        log_.push_back(std::string("Delete Track, ") + (ok ? "OK" : "Cancel"));
        // The answer is queued before the click so the confirmation takes it. It is cleared
        // afterwards so no later message can use a leftover answer.
        ports_.messages.answers = {ok ? MessageAnswer::Ok : MessageAnswer::Cancel};
        form_.deleteTrackButton.userClick();
        ports_.messages.answers.clear();
        break;
      }
      case 12:
        if (form_.trackTabs.Count() > 0) {
          // Tabs are numbered from 1.
          const int i = pick(1, form_.trackTabs.Count());
          log_.push_back("tab " + std::to_string(i));
          form_.trackTabs.userSelect(i);
        }
        break;
      case 13:
        save();
        break;
      case 14:
        open();
        break;
      case 15: {
        static const std::vector<std::string> amplitudes = {"250", "-5", "20000", "word", "70.6", "12abc"};
        const std::string& a = pickFrom(amplitudes);
        log_.push_back("amplitude \"" + a + "\" and Enter");
        form_.defaultAmplitudeBox.userEdit(a);
        form_.defaultAmplitudeBox.userKeyPress(13);
        break;
      }
    }
  }

  void save() {
    // Save As is chosen when the window has no file name, or else one time in four. Targets cycle
    // among three names, so saves overwrite files that were saved or opened before.
    const bool asks = form_.fileName.empty() || pick(0, 3) == 0;
    std::filesystem::path target = folder_ / ("score" + std::to_string(pick(1, 3)) + ".sco");
    const bool cancel = asks && pick(0, 5) == 0;
    log_.push_back(std::string(asks ? "Save As " : "Save ") + (cancel ? "(cancelled)" : target.filename().string()));
    // A plain Save writes to the window's current file, so that is the file to inspect.
    if (asks) ports_.files.answers = {cancel ? std::optional<std::string>{} : target.string()};
    else target = form_.fileName;
    // The expected notes are taken before the click, from the window as the save will see it.
    const auto expected = savedNotes(form_);
    const std::string before = std::filesystem::exists(target) ? fileBytes(target) : std::string("<none>");
    // Any new message means the save was refused, and a refused save must leave the file's bytes
    // as they were.
    const std::size_t messages = ports_.messages.shown.size();
    if (asks)
      form_.saveAsMenuItem.userClick();
    else
      form_.saveButton.userClick();
    ports_.files.answers.clear();
    if (cancel) {
      // A cancelled Save As must forget the file name.
      if (!form_.fileName.empty()) fail("a cancelled Save As left a file name");
      return;
    }
    const std::string after = std::filesystem::exists(target) ? fileBytes(target) : std::string("<none>");
    if (ports_.messages.shown.size() != messages) {
      ++refusals_;
      if (after != before) fail("a refused save changed the file");
      return;
    }
    ++saves_;
    // These two records are set together, so open() always finds the notes of lastSaved_ in the
    // map.
    lastSaved_ = target;
    notesByFile_[target.string()] = expected;
    // The file opens back, in a window of its own, to the same notes.
    ScriptedPlatform otherPorts;
    MainWindow other(otherPorts.platform());
    other.start();
    otherPorts.files.answers = {target.string()};
    other.open();
    if (!otherPorts.messages.shown.empty()) return fail("a saved file does not open: " + otherPorts.messages.shown[0].text);
    if (savedNotes(other) != expected) {
      std::ostringstream s;
      s << "a saved file opens to other notes\n  saved:";
      for (const auto& t : expected) s << "\n    " << t;
      s << "\n  opened:";
      for (const auto& t : savedNotes(other)) s << "\n    " << t;
      fail(s.str());
    }
  }

  void open() {
    // Open is cancelled when nothing has been saved yet, or else one time in five.
    const bool cancel = lastSaved_.empty() || pick(0, 4) == 0;
    log_.push_back(cancel ? "Open (cancelled)" : "Open " + lastSaved_.filename().string());
    const auto before = savedNotes(form_);
    ports_.files.answers = {cancel ? std::optional<std::string>{} : lastSaved_.string()};
    form_.openMenuItem.userClick();
    ports_.files.answers.clear();
    if (cancel) {
      if (savedNotes(form_) != before) fail("a cancelled Open changed the score");
      if (!form_.fileName.empty()) fail("a cancelled Open left a file name");
      return;
    }
    ++opens_;
    if (form_.fileName != lastSaved_.string()) fail("Open did not take the file's name");
    if (savedNotes(form_) != notesByFile_[lastSaved_.string()]) fail("Open gave other notes than were saved");
    // After an Open, the first tab is selected.
    if (form_.trackTabs.SelectedIndex() != 1) fail("Open did not select the first tab");
  }

  void check() {
    // Tabs and grids in step.
    std::set<int> fromTabs;
    // numberAt maps a tab position to its track number. Each caption must match that number's
    // caption, and no number may appear twice.
    for (int t = 1; t <= form_.trackTabs.Count(); ++t) {
      const int n = form_.tracks.numberAt(t);
      if (form_.trackTabs.Caption(t) != trackCaption(n)) return fail("a tab reads \"" + form_.trackTabs.Caption(t) + "\"");
      if (!fromTabs.insert(n).second) return fail("two tabs name track " + std::to_string(n));
    }
    std::set<int> grids;
    // Index 0 is left out, and the remaining grid indices must be exactly the track numbers named
    // by the tabs.
    for (int n : form_.trackGrids.indices())
      if (n != 0) grids.insert(n);
    if (fromTabs != grids) return fail("tabs and grids are out of step");
    // The Clef first in every grid, and only there.
    for (int n : grids) {
      const Grid& g = form_.trackGrids(n);
      if (g.Cols() < 1 || g.textAt(kRowName, 0) != kClefName || g.pictureAt(kRowPicture, 0) != staffNotePicture(0, 1))
        return fail("grid " + std::to_string(n) + " does not begin with the Clef");
      for (int r = kRowLength; r <= kRowOther; ++r)
        if (!g.textAt(r, 0).empty()) return fail("the Clef of grid " + std::to_string(n) + " holds a parameter");
      for (int c = 1; c < g.Cols(); ++c)
        if (g.textAt(kRowName, c) == kClefName) return fail("a second Clef in grid " + std::to_string(n));
    }
    // What the user sees is the selected track.
    const int selected = form_.tracks.selectedNumber();
    // A selected number of 0 means no track is selected, and the front grid is then not checked.
    if (selected != 0 && form_.trackGrids.frontmost() != selected) return fail("the grid in front is not the selected track's");
    // After any step, a noteWidth outside these three values fails.
    if (form_.entry.noteWidth != 412 && form_.entry.noteWidth != 547 && form_.entry.noteWidth != 727) fail("noteWidth left at a rest's value");
  }

  std::uint32_t seed_;
  std::mt19937 rng_;
  std::filesystem::path folder_;
  ScriptedPlatform ports_;
  MainWindow form_;
  std::vector<std::string> log_;
  std::string failure_;
  std::filesystem::path lastSaved_;
  std::map<std::string, std::vector<SavedTrack>> notesByFile_;
  int saves_ = 0, opens_ = 0, refusals_ = 0;
};

class RandomSessionTest : public ::testing::TestWithParam<std::uint32_t> {
 protected:
  void SetUp() override {
    // The folder name joins the seed, the run's random seed and the fixture's address, so two
    // fixtures that exist at once never share a folder.
    folder_ = std::filesystem::temp_directory_path() /
              ("quaverly-session-" + std::to_string(GetParam()) + "-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" + std::to_string(reinterpret_cast<std::uintptr_t>(this)));
    std::filesystem::create_directories(folder_);
  }
  // Every score file written during the session is removed with the folder.
  void TearDown() override { std::filesystem::remove_all(folder_); }
  std::filesystem::path folder_;
};

TEST_P(RandomSessionTest, EveryStepKeepsTheScoreWhole) {
  RandomSession session(GetParam(), folder_);
  // On failure, the report prints the seed and the steps that led to it.
  ASSERT_TRUE(session.run(3000)) << session.report();
  // The session did reach the file commands, both ways.
  EXPECT_GT(session.saves(), 0);
  EXPECT_GT(session.opens(), 0);
  EXPECT_GT(session.refusals(), 0);
}

// Eight seeds, each a separate deterministic session of 3000 steps.
INSTANTIATE_TEST_SUITE_P(Seeds, RandomSessionTest, ::testing::Values(1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u));

}  // namespace
}  // namespace quaverly::testing
