#pragma once
// The history of the score's changes, for undo and redo: a list of steps,
// each a reversible change with the place the user worked at before and
// after it, and the position between the steps done and those undone. A new
// step drops the undone ones. Typing into one box of one note is one step
// however many keys it takes, as long as nothing else happens in between.
//
// The history also knows whether the score is as it was last saved or
// opened (the clean position), for the recovery copy.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "model/controls/signal.h"
#include "model/history/edit_place.h"
#include "model/history/score_change.h"

namespace quaverly {

class EditHistory {
 public:
  // Keeps a change just made. Does nothing while paused.
  void record(std::unique_ptr<ScoreChange> change, const EditPlace& before, const EditPlace& after);
  // A cell's text typed over: joins the step on top when that is a typing
  // run on the same cell that nothing has ended since, else starts one.
  void recordTyping(int track, int row, int col, std::string before, std::string after, const EditPlace& placeBefore,
                    const EditPlace& placeAfter);
  // The next text typed starts a step of its own.
  void endTypingRun() { typingRunOpen_ = false; }

  bool canUndo() const { return position_ > 0; }
  bool canRedo() const { return position_ < steps_.size(); }
  // The label of the step that undo or redo would take: "Remove 500 Notes"; empty when none.
  std::string undoLabel() const;
  std::string redoLabel() const;

  // Takes back the last step done (or makes the first undone one again) and
  // returns the place to show; nothing when there is no such step.
  std::optional<EditPlace> undo(ScoreTarget& target);
  std::optional<EditPlace> redo(ScoreTarget& target);

  // Forgets every step: the score on screen is where the history begins.
  // Does nothing while paused.
  void clear();
  std::size_t steps() const { return steps_.size(); }
  // How many of them are done (the others were undone).
  std::size_t done() const { return position_; }

  // The score is now as in its file (opened or saved).
  void markClean();
  bool isClean() const { return clean_ == position_; }
  // Counts every change of the score the history saw: done, undone, redone, typed.
  std::uint64_t revision() const { return revision_; }

  // While a Pause lives the history records nothing and clear() forgets
  // nothing: a change made of many smaller ones (a score replaced, built
  // track by track) is recorded as one step when it is done.
  class Pause {
   public:
    explicit Pause(EditHistory& history) : history_(history) { ++history_.pauses_; }
    ~Pause() { --history_.pauses_; }
    Pause(const Pause&) = delete;
    Pause& operator=(const Pause&) = delete;

   private:
    EditHistory& history_;
  };
  bool paused() const { return pauses_ > 0; }

  // Raised after every change of the history: a step recorded, joined,
  // undone or redone, the history cleared or marked clean.
  Signal<> changed;

 private:
  struct Step {
    std::unique_ptr<ScoreChange> change;
    EditPlace before, after;
  };
  void push(Step step);
  void touched();

  std::vector<Step> steps_;
  std::size_t position_ = 0;  // steps_[0, position_) are done
  std::optional<std::size_t> clean_ = 0;
  bool typingRunOpen_ = false;
  int pauses_ = 0;
  std::uint64_t revision_ = 0;
};

}  // namespace quaverly
