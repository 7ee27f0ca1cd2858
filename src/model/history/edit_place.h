#pragma once
// Where the user was working when a change was made: the selected tab, the
// current cell and selected range of its grid (which the grid's view scrolls
// to), and the selected note the "Selected Note" panel shows. Undo and redo
// bring the user back there.
namespace quaverly {

struct EditPlace {
  int tab = 0;
  int row = 0, col = 0, colSel = 0;
  int selCol = 1;
  friend bool operator==(const EditPlace&, const EditPlace&) = default;
};

}  // namespace quaverly
