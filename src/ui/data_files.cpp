/*
 * Lists the folders that may hold the program's data files and returns the path of the first one
 * that holds a given file.
 */
#include "ui/data_files.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace quaverly::ui {

QStringList dataFolders(const QString& programFolder) {
  QStringList folders{programFolder, QDir::cleanPath(programFolder + "/../share/quaverly")};
#ifdef QUAVERLY_DATA_DIR
  folders << QStringLiteral(QUAVERLY_DATA_DIR);
#endif
  for (const QString& data : QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation))
    folders << data + "/quaverly";
  folders.removeDuplicates();
  return folders;
}

QString locateDataFile(const QStringList& folders, const QString& name) {
  for (const QString& folder : folders) {
    const QString path = folder + '/' + name;
    if (QFileInfo(path).isFile()) return path;
  }
  // When no folder holds the file, the path in the first folder is returned, or the bare name if
  // there are no folders, so callers always get a path back.
  return folders.isEmpty() ? name : folders.first() + '/' + name;
}

}  // namespace quaverly::ui
