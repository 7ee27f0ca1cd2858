/*
 * Keeps the undo list and its position, joins consecutive typing into one cell into one step, and
 * tracks the clean position. Every change that reaches the score raises the revision and signals
 * changed. New steps enter only through push, which first drops the undone tail.
 */
#include "model/history/edit_history.h"

namespace quaverly {

void EditHistory::touched() {
  ++revision_;
  changed();
}

void EditHistory::push(Step step) {
  // The steps from position_ on were undone; a new step takes their place.
  steps_.erase(steps_.begin() + static_cast<std::ptrdiff_t>(position_), steps_.end());
  // The saved score was among the undone steps: it cannot come back now.
  if (clean_ && *clean_ > position_) clean_.reset();
  steps_.push_back(std::move(step));
  position_ = steps_.size();
}

void EditHistory::record(std::unique_ptr<ScoreChange> change, const EditPlace& before, const EditPlace& after) {
  // Any other recorded change ends a typing run, even when a pause or a null change means nothing
  // is recorded.
  typingRunOpen_ = false;
  if (paused() || !change) return;
  push({std::move(change), before, after});
  touched();
}

void EditHistory::recordTyping(int track, int row, int col, std::string before, std::string after,
                               const EditPlace& placeBefore, const EditPlace& placeAfter) {
  if (paused()) return;
  // Joining needs an open run with no undone steps above it; a top step of another kind makes
  // dynamic_cast give null, so a new step starts.
  auto* top = typingRunOpen_ && position_ > 0 && position_ == steps_.size()
                  ? dynamic_cast<CellChange*>(steps_.back().change.get())
                  : nullptr;
  if (top && top->sameCell(track, row, col)) {
    // The step keeps its first before text, so one undo brings back the cell as it was before the
    // whole run.
    top->setAfter(std::move(after));
    steps_.back().after = placeAfter;
    // The step that was saved is not what is on screen any more.
    if (clean_ == position_) clean_.reset();
  } else {
    push({std::make_unique<CellChange>(track, row, col, std::move(before), std::move(after)), placeBefore, placeAfter});
  }
  typingRunOpen_ = true;
  touched();
}

std::string EditHistory::undoLabel() const { return canUndo() ? steps_[position_ - 1].change->label() : std::string(); }

std::string EditHistory::redoLabel() const { return canRedo() ? steps_[position_].change->label() : std::string(); }

std::optional<EditPlace> EditHistory::undo(ScoreTarget& target) {
  typingRunOpen_ = false;
  if (!canUndo()) return std::nullopt;
  // The position drops first so that it names the step being undone; redo applies
  // steps_[position_] and then advances.
  Step& step = steps_[--position_];
  step.change->undo(target);
  touched();
  return step.before;
}

std::optional<EditPlace> EditHistory::redo(ScoreTarget& target) {
  typingRunOpen_ = false;
  if (!canRedo()) return std::nullopt;
  Step& step = steps_[position_++];
  step.change->redo(target);
  touched();
  return step.after;
}

void EditHistory::markClean() {
  clean_ = position_;
  changed();
}

void EditHistory::clear() {
  typingRunOpen_ = false;
  if (paused()) return;
  steps_.clear();
  position_ = 0;
  // An empty history counts as the clean position.
  clean_ = 0;
  touched();
}

}  // namespace quaverly
