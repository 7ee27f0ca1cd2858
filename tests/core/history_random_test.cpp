// A seeded random session of the user's changes, with undo and redo among
// them: each undo and redo must give back exactly the score that stood at
// that point of the history, undoing everything must give back the empty
// score of the start, and redoing everything the score of the end, to the
// byte Save writes. A failure prints the seed and the steps that led to it.
#include <gtest/gtest.h>

#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "history_fixture.h"

namespace quaverly::testing {
namespace {

// Drives the window through sixteen kinds of user action, picked at random, and logs each one so
// that a failed check can print the steps that led to it.
class RandomUndoSession : public HistoryFixture {
 protected:
  // Draws uniformly from lo to hi, both ends included, using the fixture's generator, so one seed
  // replays the same session.
  int pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }

  // One action of the user; the log says which.
  void act() {
    // Besides plain numbers, the boxes are also given a word, empty text and a line break.
    static const char* const texts[] = {"1", "0.5", "x", "", "440", "loud", "two\nlines", "70"};
    TextBox* boxes[] = {&form->durationBox, &form->amplitudeBox, &form->frequencyBox,
                        &form->attackBox,   &form->releaseBox,   &form->miscBox};
    Grid* grid = form->tracks.selectedGrid();
    // Cases 0 to 2 share the keyboard branch, so a key click is drawn three times as often as any
    // other single action.
    switch (pick(0, 15)) {
      case 0:
      case 1:
      case 2: {
        const float x = static_cast<float>(pick(0, 11600)), y = static_cast<float>(pick(0, 1575));
        log("key at " + std::to_string(int(x)) + "," + std::to_string(int(y)));
        form->keyboard.userMouseMove(0, 0, x, y);
        form->keyboard.userClick();
        break;
      }
      case 3: {
        const int i = pick(0, 5);
        log("rest button " + std::to_string(i + 1));
        form->restButtons()[static_cast<std::size_t>(i)]->userClick();
        break;
      }
      case 4: {
        const int i = pick(0, 5);
        log("palette " + std::to_string(i + 1));
        form->palette()[static_cast<std::size_t>(i)]->userClick();
        break;
      }
      case 5:
        if (pick(0, 1)) {
          log("insert mode");
          form->insertModeButton.userClick();
        } else {
          log("append mode");
          form->appendModeButton.userClick();
        }
        break;
      case 6:
        // Skipped when no grid is selected or the grid has no columns, because pick(0, -1) would
        // be an invalid range.
        if (grid && grid->Cols() > 0) {
          const int c = pick(0, grid->Cols() - 1);
          // One time in four the action is a drag, and it runs backward whenever end is below c.
          if (pick(0, 3) == 0) {
            const int end = pick(0, grid->Cols() - 1);
            log("drag " + std::to_string(c) + ".." + std::to_string(end));
            grid->userDrag(kRowName, c, end);
          } else {
            log("click column " + std::to_string(c));
            grid->userClick(kRowName, c);
          }
        }
        break;
      case 7: {
        const int box = pick(0, 5);
        const char* text = texts[pick(0, 7)];
        log("type \"" + std::string(text) + "\" into box " + std::to_string(box + 1));
        boxes[box]->userEdit(text);
        // One edit in three is followed by a loss of focus, which ends a typing run, so the
        // session gets both merged steps and separate ones.
        if (pick(0, 2) == 0) boxes[box]->userLostFocus();
        break;
      }
      case 8:
        log("Remove Note");
        form->removeNoteButton.userClick();
        break;
      case 9:
        log("Add Track");
        form->addTrackButton.userClick();
        break;
      case 10: {
        const bool ok = pick(0, 2) != 0;
        log(std::string("Delete Track, ") + (ok ? "OK" : "Cancel"));
        // The answer is queued before the click for the confirm message and cleared after it, so
        // an unused answer cannot reach a later message.
        ports.messages.answers = {ok ? MessageAnswer::Ok : MessageAnswer::Cancel};
        form->deleteTrackButton.userClick();
        ports.messages.answers.clear();
        break;
      }
      case 11:
        if (form->trackTabs.Count() > 0) {
          // Tabs are selected by a number from 1 to Count().
          const int i = pick(1, form->trackTabs.Count());
          log("tab " + std::to_string(i));
          form->trackTabs.userSelect(i);
        }
        break;
      case 12: {
        const std::string file = folder.file("saved" + std::to_string(pick(0, 2)) + ".sco");
        log("Save As " + file);
        saveAs(file);
        break;
      }
      case 13: {
        // The names run up to saved3, which the Save As above never writes, so some opens are of a
        // missing file; the messages shown for them are cleared.
        const std::string file = folder.file("saved" + std::to_string(pick(0, 3)) + ".sco");
        log("Open " + file);
        openFile(file);
        ports.messages.shown.clear();
        break;
      }
      case 14:
        log("Undo");
        form->undoMenuItem.userClick();
        break;
      case 15:
        log("Redo");
        form->redoMenuItem.userClick();
        break;
    }
  }

  void log(std::string line) { log_.push_back(std::move(line)); }
  std::string steps() const {
    std::ostringstream s;
    // Prints at most the last 40 entries, each numbered by its place in the whole log: of 1500
    // entries, it prints 1461 to 1500.
    const std::size_t first = log_.size() > 40 ? log_.size() - 40 : 0;
    for (std::size_t i = first; i < log_.size(); ++i) s << "  " << i + 1 << ". " << log_[i] << "\n";
    return s.str();
  }

  // Leaves out the file name, since Save As changes it without making a history step.
  std::string image() const { return scoreImage(*form, WithFileName::No); }

  std::mt19937 rng_;
  std::vector<std::string> log_;
};

TEST_F(RandomUndoSession, EveryUndoAndRedoGivesBackItsScore) {
  for (const std::uint32_t seed : {1u, 2u, 3u, 20261213u}) {
    // SetUp runs and the log is emptied for each seed, so a failure message lists only this seed's
    // steps.
    SetUp();
    rng_.seed(seed);
    log_.clear();
    // The saved text of the starting score, compared again once everything has been undone.
    const std::string startText = savedText(*form);
    // The score at each point of the history: scores[k] after the first k steps.
    std::vector<std::string> scores{image()};
    for (int i = 0; i < 1500; ++i) {
      // The revision and the done count taken before the action show whether the action recorded a
      // step.
      const std::uint64_t revision = form->history.revision();
      const std::size_t doneBefore = form->history.done();
      act();
      const bool undoOrRedo = log_.back() == "Undo" || log_.back() == "Redo";
      if (undoOrRedo) {
        // Every history position that undo or redo reaches must already have a recorded score.
        ASSERT_LT(form->history.done(), scores.size());
        ASSERT_EQ(image(), scores[form->history.done()])
            << "seed " << seed << ", back at step " << form->history.done() << " of " << doneBefore << "\n"
            << steps();
      } else if (form->history.revision() != revision) {
        // If done was 3 and the change makes it 4, resize(4) drops any undone scores beyond index
        // 3 and the push fills index 4. If the change merges into the last step, done stays the
        // same, and resize plus push replace that step's score.
        scores.resize(form->history.done());
        scores.push_back(image());
      } else {
        // The revision stayed the same, so the score must not have moved either.
        ASSERT_EQ(image(), scores[form->history.done()])
            << "seed " << seed << ": a change the history did not see\n" << steps();
      }
    }
    const std::string endImage = scores.back();
    while (form->history.done() < form->history.steps()) form->redo();
    const std::string endText = savedText(*form);
    ASSERT_EQ(image(), scores.back());
    // Undoing one step at a time checks every score in between on the way back to the start.
    while (form->history.canUndo()) {
      form->undo();
      ASSERT_EQ(image(), scores[form->history.done()]) << "seed " << seed << "\n" << steps();
    }
    EXPECT_EQ(savedText(*form), startText) << "seed " << seed;
    while (form->history.canRedo()) form->redo();
    // After redoing everything, both the saved text and the image must match the end once more.
    EXPECT_EQ(savedText(*form), endText) << "seed " << seed;
    EXPECT_EQ(image(), scores.back()) << "seed " << seed;
  }
}

}  // namespace
}  // namespace quaverly::testing
