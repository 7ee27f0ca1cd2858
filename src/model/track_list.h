#pragma once
// The tracks of the score. A track is a tab of the tab strip, captioned
// "Track " and its number, and the grid of the same number in the grid
// array; they are made and removed together here, and nowhere else reads a
// track's number from its caption.
#include <memory>
#include <string>
#include <vector>

#include "model/controls/grid_array.h"
#include "model/controls/tab_strip.h"

namespace quaverly {

// "Track 7".
std::string trackCaption(int number);

class TrackList {
 public:
  TrackList(TabStrip& tabs, GridArray& grids) : tabs_(tabs), grids_(grids) {}
  TrackList(const TrackList&) = delete;
  TrackList& operator=(const TrackList&) = delete;

  int count() const { return tabs_.Count(); }
  bool contains(int number) const { return grids_.isLoaded(number); }

  // Appends track n: its tab last, and its grid on the tab strip's page
  // area, shown and in front of the others. The first tab of an empty strip
  // becomes the selected one.
  Grid& add(int number);
  // Removes the track of the tab at this position (counted from 1) with its
  // grid. When its tab was selected, the tab now at its position (or the
  // last) becomes selected.
  void removeAt(int position);
  // Removes every track.
  void clear();

  // A track taken out whole, its grid with every cell, to be put back later.
  struct HeldTrack {
    int number = 0;
    std::shared_ptr<Grid> grid;
  };
  // Takes the track of the tab at this position out (as removeAt does) and
  // hands it over; an empty HeldTrack when there is none.
  HeldTrack takeAt(int position);
  // Puts a track taken out before back with its tab at this position (1 to
  // count() + 1); the selected tab stays selected. Does nothing when its
  // number is in use.
  void putAt(int position, HeldTrack track);
  // The grid of track n; null when there is no such track.
  Grid* grid(int number) const { return grids_.find(number); }

  // The number of the track whose tab stands at this position; 0 when none.
  int numberAt(int position) const;
  // The position of the selected tab, 0 when no tab is left.
  int selectedPosition() const { return tabs_.SelectedIndex(); }
  // The selected track's number, 0 when no tab is left.
  int selectedNumber() const { return numberAt(tabs_.SelectedIndex()); }
  // The selected track's grid; null when no tab is left.
  Grid* selectedGrid() const;
  // Selects the tab at this position, as the program does it (no click).
  void select(int position) { tabs_.select(position); }
  // Brings the selected track's grid in front of the others.
  void showSelected();

  struct Track {
    int number;
    Grid& grid;
  };
  // Every track in the order of its tab.
  std::vector<Track> inTabOrder() const;

 private:
  TabStrip& tabs_;
  GridArray& grids_;
};

}  // namespace quaverly
