// Open, Save and Save As, and the file dialog they share.
#include "application/files/score_files.h"
#include "application/main_window.h"

namespace quaverly {

namespace {

FileDialogRequest scoreFileDialog(const std::string& title) {
  FileDialogRequest request;
  request.title = title;
  request.filters = {{"Text Files (*.sco)", "*.sco"}, {"All Files (*.*)", "*.*"}};
  request.filterIndex = 1;
  request.defaultSuffix = "sco";
  request.maxFileNameLength = 32767;
  return request;
}

}  // namespace

std::string MainWindow::askFileName(const std::string& title) {
  // A cancelled dialog gives no value, which leaves fileName empty; each caller treats an empty
  // name as cancelled.
  fileName = platform_.files->ask(scoreFileDialog(title)).value_or(std::string{});
  return fileName;
}

void MainWindow::save() {
  // Only an unnamed score asks for a name; after a cancel, the empty name makes saveToCurrentFile
  // write nothing.
  if (fileName.empty()) askFileName("Save As");
  saveToCurrentFile();
}

void MainWindow::saveAs() {
  askFileName("Save As");
  saveToCurrentFile();
}

void MainWindow::open() {
  const std::string previous = fileName;
  const std::string name = askFileName("Open");
  // A cancelled Open only resets the entry to quarter notes; the score stays.
  if (name.empty()) {
    startWithQuarterNotes();
    return;
  }
  // A file that is no good leaves everything as it was, the file name included.
  fileName = previous;
  openFile(name);
}

void MainWindow::openFile(const std::string& path) {
  std::string refusal;
  // The lambda reports a refusal by returning false with the reason left in refusal; only a good
  // read names the file.
  const bool opened = replaceScore("Open", [&] {
    refusal = readScoreFile(*this, path);
    if (!refusal.empty()) return false;
    fileName = path;
    startWithQuarterNotes();
    return true;
  });
  if (!opened) {
    platform_.messages->show({refusal, "Open", MessageButtons::Ok, MessageIcon::Warning});
    return;
  }
  // A freshly opened score matches its file, so the history is marked clean.
  history.markClean();
}

void MainWindow::startWithQuarterNotes() { entry.choose(noteValue(NoteDuration::Quarter)); }

void MainWindow::saveToCurrentFile() {
  if (fileName.empty()) return;
  // Only a write that succeeds marks the history clean; a refusal shows its message instead.
  if (const std::string refusal = writeScoreFile(*this, fileName); !refusal.empty()) {
    platform_.messages->show({refusal, "Save", MessageButtons::Ok, MessageIcon::Warning});
    return;
  }
  history.markClean();
}

}  // namespace quaverly
