// Quaverly: the desktop editor for multi-track note scores.
#include <QApplication>

#include "audio/module1.h"
#include "ui/app_icon.h"
#include "ui/editor.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName("Quaverly");
  QApplication::setDesktopFileName("quaverly");
  QApplication::setWindowIcon(quaverly::ui::appIcon());

  quaverly::Module1 audio;
  quaverly::ui::Editor editor(audio);
  editor.start();
  return app.exec();
}
