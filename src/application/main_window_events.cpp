// The one place where the window's events meet its operations.
#include <functional>
#include <utility>

#include "application/main_window.h"

namespace quaverly {

namespace {
constexpr int kEnterKey = 13;
}  // namespace

// Each parameterless signal is wired through the table; signals that carry values are connected
// one by one after it, and every connection returned is appended to connections_.
void MainWindow::wireEvents() {
  // Pairs a Signal<> with a nullary operation, so only signals without arguments fit here. Some
  // operations have several sources: open and save come from both a button and a menu item, quit
  // from the window's Unload and the Exit item, and closeAbout from the About window's OK button
  // and its Unload.
  const std::pair<Signal<>&, std::function<void()>> table[] = {
      {window.Resize, [this] { layOut(); }},
      {window.Unload, [this] { quit(); }},
      {trackTabs.Click, [this] { showSelectedTrack(); }},

      {keyboard.Click, [this] { putKeyUnderPointer(); }},
      {wholeNotePicture.Click, [this] { chooseNoteType(NoteDuration::Whole); }},
      {halfNotePicture.Click, [this] { chooseNoteType(NoteDuration::Half); }},
      {quarterNotePicture.Click, [this] { chooseNoteType(NoteDuration::Quarter); }},
      {eighthNotePicture.Click, [this] { chooseNoteType(NoteDuration::Eighth); }},
      {sixteenthNotePicture.Click, [this] { chooseNoteType(NoteDuration::Sixteenth); }},
      {thirtySecondNotePicture.Click, [this] { chooseNoteType(NoteDuration::ThirtySecond); }},
      {wholeRestButton.Click, [this] { putRest(NoteDuration::Whole); }},
      {halfRestButton.Click, [this] { putRest(NoteDuration::Half); }},
      {quarterRestButton.Click, [this] { putRest(NoteDuration::Quarter); }},
      {eighthRestButton.Click, [this] { putRest(NoteDuration::Eighth); }},
      {sixteenthRestButton.Click, [this] { putRest(NoteDuration::Sixteenth); }},
      {thirtySecondRestButton.Click, [this] { putRest(NoteDuration::ThirtySecond); }},
      {appendModeButton.Click, [this] { setEntryMode(EntryMode::Append); }},
      {insertModeButton.Click, [this] { setEntryMode(EntryMode::Insert); }},
      {removeNoteButton.Click, [this] { removeSelection(); }},

      {addTrackButton.Click, [this] { addTrack(); }},
      {deleteTrackButton.Click, [this] { deleteSelectedTrack(); }},

      {durationBox.Change, [this] { editSelectedNote(kRowLength, durationBox.Text()); }},
      {amplitudeBox.Change, [this] { editSelectedNote(kRowAmplitude, amplitudeBox.Text()); }},
      {frequencyBox.Change, [this] { editSelectedNote(kRowFrequency, frequencyBox.Text()); }},
      {attackBox.Change, [this] { editSelectedNote(kRowAttack, attackBox.Text()); }},
      {releaseBox.Change, [this] { editSelectedNote(kRowRelease, releaseBox.Text()); }},
      {miscBox.Change, [this] { editSelectedNote(kRowOther, miscBox.Text()); }},
      // Typing into a box and leaving it is one step; coming back begins another.
      {durationBox.LostFocus, [this] { history.endTypingRun(); }},
      {amplitudeBox.LostFocus, [this] { history.endTypingRun(); }},
      {frequencyBox.LostFocus, [this] { history.endTypingRun(); }},
      {attackBox.LostFocus, [this] { history.endTypingRun(); }},
      {releaseBox.LostFocus, [this] { history.endTypingRun(); }},
      {miscBox.LostFocus, [this] { history.endTypingRun(); }},
      {defaultAmplitudeBox.LostFocus, [this] { commitAmplitude(); }},
      {amplitudeSlider.Change, [this] { showSliderAmplitude(); }},

      {openButton.Click, [this] { open(); }},
      {saveButton.Click, [this] { save(); }},
      {newMenuItem.Click, [this] { newScore(); }},
      {openMenuItem.Click, [this] { open(); }},
      {saveMenuItem.Click, [this] { save(); }},
      {saveAsMenuItem.Click, [this] { saveAs(); }},
      {exitMenuItem.Click, [this] { quit(); }},
      {undoMenuItem.Click, [this] { undo(); }},
      {redoMenuItem.Click, [this] { redo(); }},
      {aboutMenuItem.Click, [this] { showAbout(); }},
      {about.okButton.Click, [this] { closeAbout(); }},
      {about.window.Unload, [this] { closeAbout(); }},
      {history.changed, [this] { showEditMenu(); }},
  };
  // Connects in table order; the pair holds the signal by reference, so connect is called on the
  // window's own member.
  for (const auto& [signal, operation] : table) connections_.push_back(signal.connect(operation));

  // The events that carry values.
  connections_.push_back(keyboard.MouseMove.connect([this](int, int, float x, float y) { pointAtKeyboard(x, y); }));
  // Pressing Enter and leaving the box (its LostFocus entry in the table) both lead to
  // commitAmplitude; every other key is ignored here.
  connections_.push_back(defaultAmplitudeBox.KeyPress.connect([this](int key) {
    if (key == kEnterKey) commitAmplitude();
  }));
  // Every track grid, as it is loaded.
  connections_.push_back(trackGrids.loaded.connect([this](int n) { wireGrid(n); }));
  // Drops the connection list kept for grid n; because wireGrid reaches it through operator[], a
  // later load of the same index starts a fresh list.
  connections_.push_back(trackGrids.unloaded.connect([this](int n) { gridConnections_.erase(n); }));
}

// Called for each grid index as trackGrids reports it loaded; it wires only that grid's click and
// key events.
void MainWindow::wireGrid(int n) {
  Grid& grid = trackGrids(n);
  // operator[] creates the list for n when none is held, and otherwise appends to the one already
  // there.
  auto& connections = gridConnections_[n];
  connections.push_back(grid.Click.connect([this] { selectClickedColumn(); }));
  // Only the key code is passed on; the signal's second argument is dropped.
  connections.push_back(grid.KeyDown.connect([this](int key, int) { pressGridKey(key); }));
}

}  // namespace quaverly
