/*
 * Answers the app port from QCoreApplication: the executable's folder, data files looked up from
 * that folder, and quitting the event loop.
 */
#include "ui/qt_app.h"

#include <QCoreApplication>
#include <QFile>

#include "ui/data_files.h"

namespace quaverly::ui {

std::string QtApp::programFolder() const { return QCoreApplication::applicationDirPath().toStdString(); }

std::string QtApp::dataFile(const std::string& name) const {
  const QString path = locateDataFile(dataFolders(QCoreApplication::applicationDirPath()), QString::fromStdString(name));
  // The path goes back in the file system's local encoding.
  return QFile::encodeName(path).toStdString();
}

void QtApp::quit() { QCoreApplication::quit(); }

}  // namespace quaverly::ui
