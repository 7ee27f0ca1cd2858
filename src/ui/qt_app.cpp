#include "ui/qt_app.h"

#include <QCoreApplication>

namespace quaverly::ui {

std::string QtApp::programFolder() const { return QCoreApplication::applicationDirPath().toStdString(); }

void QtApp::quit() { QCoreApplication::quit(); }

}  // namespace quaverly::ui
