#pragma once
// One reversible change of the score: what it changed, kept so that it can
// be taken back (undo) and made again (redo). A change keeps only what it
// touched: the columns it put in or took out, the text of one cell, one
// track, or, for a score replaced as a whole, the score it replaced (moved,
// not copied).
#include <memory>
#include <string>
#include <vector>

#include "model/history/column_block.h"
#include "model/track_list.h"

namespace quaverly {

// What a change reaches: the tracks and the window's values that go with them.
struct ScoreTarget {
  TrackList& tracks;
  int& lastTrack;
  std::string& fileName;
};

class ScoreChange {
 public:
  virtual ~ScoreChange() = default;
  virtual void undo(ScoreTarget& target) = 0;
  virtual void redo(ScoreTarget& target) = 0;
  // What the change did, as the Edit menu names it: "Remove 500 Notes".
  virtual std::string label() const = 0;
};

// Columns put into or taken out of one track.
class ColumnsChange : public ScoreChange {
 public:
  enum class Kind { NoteAdded, NoteInserted, RestAdded, RestInserted, Removed };
  // The block holds the columns as they stand in the grid from `first` on:
  // after they were put in, or before they were taken out.
  ColumnsChange(Kind kind, int track, int first, ColumnBlock block)
      : kind_(kind), track_(track), first_(first), block_(std::move(block)) {}
  void undo(ScoreTarget& target) override;
  void redo(ScoreTarget& target) override;
  std::string label() const override;

 private:
  void putIn(ScoreTarget& target) const;
  void takeOut(ScoreTarget& target) const;

  Kind kind_;
  int track_;
  int first_;
  ColumnBlock block_;
};

// One cell's text typed over (the "Selected Note" panel's boxes).
class CellChange : public ScoreChange {
 public:
  CellChange(int track, int row, int col, std::string before, std::string after)
      : track_(track), row_(row), col_(col), before_(std::move(before)), after_(std::move(after)) {}
  void undo(ScoreTarget& target) override;
  void redo(ScoreTarget& target) override;
  std::string label() const override;

  bool sameCell(int track, int row, int col) const { return track == track_ && row == row_ && col == col_; }
  void setAfter(std::string after) { after_ = std::move(after); }

 private:
  void write(ScoreTarget& target, const std::string& text) const;

  int track_, row_, col_;
  std::string before_, after_;
};

// A whole track added or deleted, with its tab's position.
class TrackChange : public ScoreChange {
 public:
  // An added track, made already: it is taken out on undo.
  static std::unique_ptr<TrackChange> added(int position, int lastTrackBefore, int lastTrackAfter);
  // A deleted track, taken out whole: it is put back on undo.
  static std::unique_ptr<TrackChange> deleted(int position, TrackList::HeldTrack track, int lastTrack);
  void undo(ScoreTarget& target) override;
  void redo(ScoreTarget& target) override;
  std::string label() const override { return added_ ? "Add Track" : "Delete Track"; }

 private:
  TrackChange(bool added, int position, TrackList::HeldTrack held, int lastBefore, int lastAfter)
      : added_(added), position_(position), held_(std::move(held)), lastBefore_(lastBefore), lastAfter_(lastAfter) {}
  void putBack(ScoreTarget& target);
  void takeOut(ScoreTarget& target);

  bool added_;
  int position_;
  TrackList::HeldTrack held_;  // the track while it is out of the score
  int lastBefore_, lastAfter_;
};

// Every track of a score with the window's values that go with it, taken out whole.
struct HeldScore {
  std::vector<TrackList::HeldTrack> tracks;  // in the order of their tabs
  int selectedTab = 0;
  int lastTrack = 0;
  std::string fileName;

  // Takes the score on screen out, leaving no track and no file name.
  static HeldScore takeFrom(ScoreTarget& target);
  // Puts this score on screen in place of whatever is there (which is dropped).
  void putInto(ScoreTarget& target);
};

// The score replaced as a whole (Open, Import): undo and redo swap the score
// on screen with the one kept here.
class ScoreReplaced : public ScoreChange {
 public:
  ScoreReplaced(std::string label, HeldScore replaced) : label_(std::move(label)), kept_(std::move(replaced)) {}
  void undo(ScoreTarget& target) override { swap(target); }
  void redo(ScoreTarget& target) override { swap(target); }
  std::string label() const override { return label_; }

 private:
  void swap(ScoreTarget& target);

  std::string label_;
  HeldScore kept_;
};

}  // namespace quaverly
