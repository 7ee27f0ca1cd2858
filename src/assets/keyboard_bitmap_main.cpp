// Writes the keyboard picture file that the program loads from its folder:
// keyboard_bitmap [path], by default "Keyboard.bmp" in the current folder.
#include <QImage>
#include <cstdio>

#include "assets/pictures.h"

int main(int argc, char** argv) {
  const char* path = argc > 1 ? argv[1] : "Keyboard.bmp";
  // Twice the keyboard area's size at 96 dpi, so it stays sharp when stretched
  // on a high-density screen.
  const quaverly::PixelSize area = quaverly::picturePixelSize(quaverly::listPicture(quaverly::PictureList::Keyboard, 1));
  const QImage keyboard = quaverly::assets::renderKeyboard(QSize(2 * area.width, 2 * area.height));
  if (!keyboard.save(QString::fromLocal8Bit(path), "BMP")) {
    std::fprintf(stderr, "keyboard_bitmap: could not write %s\n", path);
    return 1;
  }
  return 0;
}
