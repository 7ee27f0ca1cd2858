// Writes the program's icon, its About picture, as a PNG file of the given
// size: icon_png <path> <pixels>.
#include <QGuiApplication>
#include <cstdio>
#include <cstdlib>

#include "ui/app_icon.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s <path.png> <pixels>\n", argv[0]);
    return 2;
  }
  QGuiApplication app(argc, argv);
  const int pixels = std::atoi(argv[2]);
  if (pixels <= 0 || !quaverly::ui::appIconImage(pixels).save(QString::fromLocal8Bit(argv[1]), "PNG")) {
    std::fprintf(stderr, "%s: could not write %s\n", argv[0], argv[1]);
    return 1;
  }
  return 0;
}
