// Start-up, the layout rule, New, Exit and the About window.
#include "application/main_window.h"

namespace quaverly {

void MainWindow::start() {
  if (!platform_.audio->musicStart())
    platform_.messages->show(
        {"ERROR : Could not load DirectMusic!", "ERROR!", MessageButtons::Ok, MessageIcon::Warning});

  if (!window.Visible()) {
    window.Show();
    layOut();
  }
  platform_.audio->soundStart();

  trackGrids.templateGrid().setWidth(trackTabs.Width() - 240);
  trackTabs.setWidth(window.Width() - 360);
  keyboard.setPicture(platform_.pictures->loadKeyboardPicture(platform_.app->dataFile("Keyboard.bmp")));
  keyboard.setWidth(window.Width() - 360);

  selCol = 1;
  entry.choose(noteValue(NoteDuration::Quarter));
  fileName.clear();

  showPaletteSelection();

  setEntryMode(EntryMode::Append);

  lastTrack = 1;
  putColumn(tracks.add(1), 1, kClefIndex);
  // The grid's current column is the Clef, which the boxes never write, so
  // emptying them leaves the new track as it is.
  clearSelectedNote();
  showEditMenu();
}

void MainWindow::layOut() {
  trackTabs.setWidth(window.Width() - 360);
  keyboard.setLeft(trackTabs.Width() / 2 - 5700);
  for (int n : trackGrids.indices()) trackGrids(n).setWidth(trackTabs.Width() - 240);
}

void MainWindow::newScore() {
  // A score being replaced as one step goes through New: its history stays.
  history.clear();
  tracks.clear();
  start();
}

void MainWindow::quit() { platform_.app->quit(); }

void MainWindow::showAbout() {
  window.setEnabled(false);
  about.window.Show();
}

void MainWindow::closeAbout() {
  about.window.Hide();
  window.setEnabled(true);
}

}  // namespace quaverly
