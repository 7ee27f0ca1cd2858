/*
 * Maps a file dialog request onto a modal QFileDialog and returns the first chosen path, or
 * nothing when the dialog is cancelled, nothing was chosen, or the path is empty or too long.
 */
#include "ui/qt_file_dialog.h"

#include <QFileDialog>

namespace quaverly::ui {

namespace {

QString filterText(const FileFilter& f) {
  // The description names its patterns already, as in "Text Files (*.sco)".
  return QString::fromStdString(f.description.empty() ? f.pattern : f.description);
}

QString suffixWithoutWildcard(const std::string& suffix) {
  QString s = QString::fromStdString(suffix);
  while (s.startsWith('*') || s.startsWith('.')) s.remove(0, 1);
  return s;
}

}  // namespace

std::optional<std::string> QtFileDialog::ask(const FileDialogRequest& request) {
  QFileDialog dialog(owner_, QString::fromStdString(request.title));
  // Open mode is also used when the request asks for an existing file, whatever its title.
  const bool open = request.title == "Open" || request.existingFile;
  dialog.setAcceptMode(open ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
  dialog.setFileMode(open ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
  QStringList filters;
  for (const FileFilter& f : request.filters) filters << filterText(f);
  dialog.setNameFilters(filters);
  // filterIndex counts from 1; 0 or an index past the list leaves Qt's own choice of filter.
  const int chosen = request.filterIndex - 1;
  if (chosen >= 0 && chosen < filters.size()) dialog.selectNameFilter(filters[chosen]);
  dialog.setDefaultSuffix(suffixWithoutWildcard(request.defaultSuffix));
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  const QStringList chosenFiles = dialog.selectedFiles();
  if (chosenFiles.isEmpty()) return std::nullopt;
  const std::string path = chosenFiles.first().toStdString();
  if (path.empty() || static_cast<int>(path.size()) > request.maxFileNameLength) return std::nullopt;
  return path;
}

}  // namespace quaverly::ui
