#pragma once
// The main window: its controls as models, what it remembers between
// commands, and its operations. The operations stay thin; the logic lives in
// the subsystem folders (core, entry, editing, scorefile) as functions on
// plain data. Every control event reaches an operation through the one
// event table in main_window_events.cpp.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "application/main_window_controls.h"
#include "model/history/edit_history.h"
#include "model/note_entry.h"
#include "model/ports/platform.h"
#include "model/track_grid.h"
#include "model/track_list.h"

namespace quaverly {

class MainWindow : public MainWindowControls {
 public:
  explicit MainWindow(Platform platform);

  // The tab strip and the grid array together, a tab and a grid per track.
  TrackList tracks{trackTabs, trackGrids};

  // ---- What the window remembers ----
  NoteEntryState entry;
  // A column number; tracks may hold more columns than a 16-bit number counts.
  int selCol = 1;
  int lastTrack = 1;
  std::string fileName;
  float mouseX = 0, mouseY = 0;
  // Every change of the score since New, for Undo and Redo.
  EditHistory history;

  // ---- The window ----
  // Starts the audio services, shows the window and begins a score of one empty track.
  void start();
  // The layout rule: the tab strip, the keyboard and the grids follow the window's width.
  void layOut();
  // Begins an empty score; the history of the last one is forgotten.
  void newScore();
  void quit();
  void showAbout();
  void closeAbout();

  // ---- Note entry ----
  void setEntryMode(EntryMode mode);
  // The pointer over the keyboard, in twips of its area; a click takes the key under it.
  void pointAtKeyboard(float x, float y);
  void putKeyUnderPointer();
  // The palette's choice for the pitched notes entered next.
  void chooseNoteType(NoteDuration duration);
  // A rest of this value into the selected track.
  void putRest(NoteDuration duration);

  // ---- Tracks ----
  void addTrack();
  // Asks first; the tab now at its place is selected afterwards.
  void deleteSelectedTrack();
  // Brings the selected tab's grid in front.
  void showSelectedTrack();

  // ---- Selection, the parameter panel, removal, defaults ----
  // The selected track's clicked column becomes the selected note.
  void selectClickedColumn();
  // A key pressed on a track grid: Delete removes the selection.
  void pressGridKey(int keyCode);
  // Writes a panel box's text into the row of the selected note.
  void editSelectedNote(int row, const std::string& text);
  void removeSelection();
  // Holds the amplitude default between 0 and 16000 and moves the slider to it.
  void commitAmplitude();
  void showSliderAmplitude();

  // ---- Files ----
  // Asks the file dialog for a score file's name and keeps it as the file name ("" when cancelled).
  std::string askFileName(const std::string& title);
  void open();
  void save();
  void saveAs();
  // Writes the score to the file name, when there is one.
  void saveToCurrentFile();
  // Open without the dialog: the named file is read as Open reads it, a
  // refusal shows Open's message, and the file becomes the one Save writes to.
  void openFile(const std::string& path);

  // ---- Undo and redo ----
  // Takes back the last change (or makes the last one taken back again) and
  // shows where it was made: its track, its place in the grid and the
  // selected note in the panel.
  void undo();
  void redo();
  // Where the user works now: the selected tab, its grid's current cell and
  // selected range, the selected note.
  EditPlace currentPlace() const;
  // Replaces the score as a whole, as one step of the history: `build` puts
  // the new score on screen (through New, Add Track, ...) and says whether
  // it did; when it did not, the score that was on screen comes back as it
  // was. Undo brings back the replaced score with its file name.
  bool replaceScore(const std::string& label, const std::function<bool()>& build);

  // ---- Shared operations ----
  // Puts a column into the grid with the window's note-entry state and boxes.
  void putColumn(Grid& grid, int pictureNo, int noteNo);
  // The texts new columns take from the default boxes.
  ColumnTexts defaultTexts() const;

  const Platform& platform() const { return platform_; }

 private:
  void wireEvents();
  void wireGrid(int n);
  // Shows the palette's faces with the entry's note type selected.
  void showPaletteSelection();
  // The note-entry state after Open: quarter notes; the palette's pictures stay.
  void startWithQuarterNotes();
  // Empties the "Selected Note" panel: a new score has no note selected.
  void clearSelectedNote();
  ScoreTarget scoreTarget() { return {tracks, lastTrack, fileName}; }
  // Puts the user back at a place: the tab, the grid's cells, the panel.
  void showPlace(const EditPlace& place);
  // Undo and Redo named after their steps, greyed when there is none.
  void showEditMenu();
  // Puts a column into the selected grid through `put` and records it as a step.
  void recordPut(Grid* grid, bool rest, const std::function<void()>& put);

  Platform platform_;
  std::vector<Connection> connections_;
  // The connections to each loaded grid's events, dropped when it is unloaded.
  std::map<int, std::vector<Connection>> gridConnections_;
  // Set while the program itself fills the "Selected Note" boxes to show a
  // place: their Change events then write nothing into the grid.
  bool fillingPanel_ = false;
};

}  // namespace quaverly
