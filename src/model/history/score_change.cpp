/*
 * Carries out undo and redo for each kind of change through a ScoreTarget. Column blocks go into
 * or out of one track's grid, one cell's text is rewritten, a whole track moves between the track
 * list and the change, or the whole score is swapped with a kept one. Each change's undo is the
 * mirror of its redo, so they rely on running against the state the other left behind.
 */
#include "model/history/score_change.h"

#include "model/track_grid.h"

namespace quaverly {

void ColumnsChange::putIn(ScoreTarget& target) const {
  // When the track list gives no grid for the track, nothing happens.
  if (Grid* grid = target.tracks.grid(track_)) block_.insertInto(*grid, first_);
}

void ColumnsChange::takeOut(ScoreTarget& target) const {
  if (Grid* grid = target.tracks.grid(track_)) block_.removeFrom(*grid, first_);
}

void ColumnsChange::undo(ScoreTarget& target) {
  if (kind_ == Kind::Removed)
    putIn(target);
  else
    takeOut(target);
}

void ColumnsChange::redo(ScoreTarget& target) {
  if (kind_ == Kind::Removed)
    takeOut(target);
  else
    putIn(target);
}

std::string ColumnsChange::label() const {
  switch (kind_) {
    case Kind::NoteAdded: return "Add Note";
    case Kind::NoteInserted: return "Insert Note";
    case Kind::RestAdded: return "Add Rest";
    case Kind::RestInserted: return "Insert Rest";
    case Kind::Removed: break;
  }
  // A removal is named by its column count: 1 gives "Remove Note", 500 gives "Remove 500 Notes".
  return block_.count() == 1 ? "Remove Note" : "Remove " + std::to_string(block_.count()) + " Notes";
}

void CellChange::write(ScoreTarget& target, const std::string& text) const {
  if (Grid* grid = target.tracks.grid(track_)) grid->setTextAt(row_, col_, text);
}

void CellChange::undo(ScoreTarget& target) { write(target, before_); }
void CellChange::redo(ScoreTarget& target) { write(target, after_); }

std::string CellChange::label() const {
  // The boxes' own names in the "Selected Note" panel.
  switch (row_) {
    case kRowLength: return "Change Duration";
    case kRowAmplitude: return "Change Amplitude";
    case kRowFrequency: return "Change Frequency";
    case kRowAttack: return "Change Attack";
    case kRowRelease: return "Change Release";
    case kRowOther: return "Change Misc";
    default: return "Change Note";
  }
}

std::unique_ptr<TrackChange> TrackChange::added(int position, int lastTrackBefore, int lastTrackAfter) {
  // An added track is already in the list, so nothing is held until undo takes it out.
  return std::unique_ptr<TrackChange>(new TrackChange(true, position, {}, lastTrackBefore, lastTrackAfter));
}

std::unique_ptr<TrackChange> TrackChange::deleted(int position, TrackList::HeldTrack track, int lastTrack) {
  // A deletion leaves the last-track value as it was, so its undo and redo do not set it.
  return std::unique_ptr<TrackChange>(new TrackChange(false, position, std::move(track), lastTrack, lastTrack));
}

void TrackChange::putBack(ScoreTarget& target) {
  target.tracks.putAt(position_, std::move(held_));
  // Resets the moved-from held_ so that nothing stays held while the track is in the list.
  held_ = {};
}

void TrackChange::takeOut(ScoreTarget& target) { held_ = target.tracks.takeAt(position_); }

void TrackChange::undo(ScoreTarget& target) {
  if (added_) {
    takeOut(target);
    target.lastTrack = lastBefore_;
  } else {
    putBack(target);
  }
}

void TrackChange::redo(ScoreTarget& target) {
  if (added_) {
    putBack(target);
    target.lastTrack = lastAfter_;
  } else {
    takeOut(target);
  }
}

HeldScore HeldScore::takeFrom(ScoreTarget& target) {
  HeldScore held;
  // The selected position is read before the tracks are taken out; taking position 1 each time
  // keeps the tabs' order.
  held.selectedTab = target.tracks.selectedPosition();
  held.lastTrack = target.lastTrack;
  held.fileName = std::move(target.fileName);
  // Clearing after the move leaves a defined empty name rather than a moved-from one.
  target.fileName.clear();
  held.tracks.reserve(static_cast<std::size_t>(target.tracks.count()));
  while (target.tracks.count() > 0) held.tracks.push_back(target.tracks.takeAt(1));
  return held;
}

void HeldScore::putInto(ScoreTarget& target) {
  target.tracks.clear();
  // Appending at count + 1 rebuilds the tabs in their held order; selection waits until every
  // track is in.
  for (TrackList::HeldTrack& track : tracks) target.tracks.putAt(target.tracks.count() + 1, std::move(track));
  tracks.clear();
  target.tracks.select(selectedTab);
  target.tracks.showSelected();
  target.lastTrack = lastTrack;
  target.fileName = std::move(fileName);
  fileName.clear();
}

void ScoreReplaced::swap(ScoreTarget& target) {
  // The score on screen must come out before putInto, which clears the list; then the kept score
  // goes in and the old one is kept, so undo and redo are the same swap.
  HeldScore onScreen = HeldScore::takeFrom(target);
  kept_.putInto(target);
  kept_ = std::move(onScreen);
}

}  // namespace quaverly
