/*
 * Sets up the main window's size, controls, menus and starting faces, and wraps note entry so that
 * it uses the window's own state and default boxes.
 */
#include "application/main_window.h"

namespace quaverly {

namespace {
// The client area the layout tables were drawn for.
constexpr int kDesignClientWidth = 11880;
constexpr int kDesignClientHeight = 9630;
}  // namespace

MainWindow::MainWindow(Platform platform) : platform_(platform) {
  window.setCaption("Quaverly");
  window.setBackColor(Colour::rgb(0xC0, 0xC0, 0xC0));
  window.setVisible(false);
  // The outer size adds a border on each side and, below, the caption plus one border.
  window.Move(0, 0, kDesignClientWidth + 2 * window.borderWidth(),
              kDesignClientHeight + window.captionHeight() + window.borderWidth());

  // The tables are walked in their own order, which is also the focus order.
  setUpControls<MainWindowControls>(*this, kMainWindowControls);
  setUpMenus<MainWindowControls>(*this, kMainWindowMenus);
  trackGrids.templateGrid().Move(120, 120, 11535, 1935);
  const auto rests = restButtons();
  // Rest button i gets face i + 1, in the order whole to thirty-second.
  for (std::size_t i = 0; i < rests.size(); ++i)
    rests[i]->setPicture(listPicture(PictureList::RestFaces, static_cast<int>(i) + 1));
  amplitudeSlider.setRange(16000, 0);  // the top end is 16000
  amplitudeSlider.setSteps(1, 20);
  // This starting value matches the "70" in the default amplitude box.
  amplitudeSlider.setValue(70);
  amplitudeScale.setPicture(listPicture(PictureList::AmplitudeScale, 1));

  wireEvents();
}

void MainWindow::putColumn(Grid& grid, int pictureNo, int noteNo) {
  // Passes the window's current entry state and the default boxes' texts to the shared putColumn.
  quaverly::putColumn(grid, pictureNo, noteNo, entry, defaultTexts());
}

ColumnTexts MainWindow::defaultTexts() const {
  return {defaultAmplitudeBox.Text(), defaultAttackBox.Text(), defaultReleaseBox.Text(), defaultMiscBox.Text()};
}

void MainWindow::setEntryMode(EntryMode mode) {
  const bool insert = mode == EntryMode::Insert;
  // Insert mode shows faces 3 and 2 on the two buttons, and append mode shows 4 and 1.
  appendModeButton.setPicture(listPicture(PictureList::EntryModeFaces, insert ? 3 : 4));
  insertModeButton.setPicture(listPicture(PictureList::EntryModeFaces, insert ? 2 : 1));
  entry.mode = mode;
}

}  // namespace quaverly
