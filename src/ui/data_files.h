#pragma once
// Where the program finds its data files: beside the program in a build
// tree, in share/quaverly of the installation around it, in the data folder
// it was built for, or in the desktop's data folders.
#include <QString>
#include <QStringList>

namespace quaverly::ui {

// The folders looked in, in order, for a program in programFolder.
QStringList dataFolders(const QString& programFolder);

// The path of the first of the folders that holds the file; in the first
// folder when none does.
QString locateDataFile(const QStringList& folders, const QString& name);

}  // namespace quaverly::ui
