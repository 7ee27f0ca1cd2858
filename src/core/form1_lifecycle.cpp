// Start-up, the layout rule, New, Exit and the About window.
#include "core/form1.h"

namespace quaverly {

void Form1::Form_Load() {
  if (!platform_.audio->musicStart())
    platform_.messages->show(
        {"ERROR : Could not load DirectMusic!", "ERROR!", MessageButtons::Ok, MessageIcon::Warning});

  if (!window.Visible()) {
    window.Show();
    Form_Resize();
  }
  platform_.audio->soundStart();

  MSF1.templateGrid().setWidth(TS1.Width() - 240);
  TS1.setWidth(window.Width() - 360);
  Image1.setPicture(platform_.pictures->loadKeyboardPicture(platform_.app->dataFile("Keyboard.bmp")));
  Image1.setWidth(window.Width() - 360);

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
}

void Form1::Form_Resize() {
  TS1.setWidth(window.Width() - 360);
  Image1.setLeft(TS1.Width() / 2 - 5700);
  for (int n : MSF1.indices()) MSF1(n).setWidth(TS1.Width() - 240);
}

void Form1::newa_Click() {
  tracks.clear();
  Form_Load();
}

void Form1::exita_Click() { platform_.app->quit(); }

void Form1::Form_Unload() { platform_.app->quit(); }

void Form1::aboutb_Click() {
  window.setEnabled(false);
  Form3.window.Show();
}

void Form1::Form3_Command1_Click() {
  Form3.window.Hide();
  window.setEnabled(true);
}

}  // namespace quaverly
