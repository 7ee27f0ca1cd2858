/*
 * Builds the About window hidden and sized, lays out its controls from their table, loads its
 * picture and writes the version caption.
 */
#include "application/about_window.h"

#include "model/version.h"

namespace quaverly {

AboutWindow::AboutWindow() {
  window.setCaption("About Quaverly");
  window.setVisible(false);
  window.Move(0, 0, 5400, 3300);
  setUpControls(*this, kAboutWindowControls);
  picture.setPicture(listPicture(PictureList::AboutArt, 1));
  versionLabel.setCaption(std::string("Version ") + kVersion);
}

}  // namespace quaverly
