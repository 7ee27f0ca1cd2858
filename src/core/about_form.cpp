/*
 * Lays out the About window once, at construction. It sets positions and sizes in design units,
 * the captions, a version label built from kVersion, and a stretched picture taken as entry 1 of
 * the about-art list. The window starts hidden until shown.
 */
#include "core/about_form.h"

#include "core/version.h"

namespace quaverly {

AboutForm::AboutForm() {
  window.setCaption("About Quaverly");
  window.setVisible(false);
  window.Move(0, 0, 5400, 3300);
  Image1.Move(240, 240, 1440, 1440);
  Image1.setStretch(true);
  Image1.setPicture(listPicture(PictureList::AboutArt, 1));
  Label1.Move(1920, 240, 3135, 495);
  Label1.setCaption("Quaverly");
  Label1.setFont({true, 18});
  Label2.Move(1920, 840, 3135, 255);
  Label2.setCaption(std::string("Version ") + kVersion);
  Label3.Move(1920, 1200, 3135, 735);
  Label3.setCaption("An editor for multi-track note scores, saved as Csound score files.");
  Command1.Move(3960, 2280, 1095, 375);
  Command1.setCaption("Ok");
}

}  // namespace quaverly
