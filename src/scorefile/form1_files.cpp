// Open, Save and Save As, and the file dialog they share.
#include "core/form1.h"
#include "scorefile/score_files.h"

namespace quaverly {

namespace {

// The same request serves Open and Save As, differing only in title, with the .sco filter listed
// first.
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

// A cancelled dialog sets fileName to empty, so after a cancelled Save As, saver finds no name and
// returns at once.
std::string Form1::GetFile(const std::string& title) {
  fileName = platform_.files->ask(scoreFileDialog(title)).value_or(std::string{});
  return fileName;
}

// Save asks for a name only when the score has none yet.
void Form1::Command13_Click() {
  if (fileName.empty()) GetFile("Save As");
  saver();
}

void Form1::savea_Click() { Command13_Click(); }

void Form1::saveaa_Click() {
  GetFile("Save As");
  saver();
}

void Form1::Command14_Click() {
  const std::string previous = fileName;
  const std::string name = GetFile("Open");
  // A cancelled Open resets note entry to quarter notes and reads no file.
  if (name.empty()) {
    startWithQuarterNotes();
    return;
  }
  // A file that is no good leaves everything as it was, the file name included.
  fileName = previous;
  openFile(name);
}

void Form1::opena_Click() { Command14_Click(); }

// On a refusal the message is shown and both fileName and the entry state stay as they were.
void Form1::openFile(const std::string& path) {
  if (const std::string refusal = readScoreFile(*this, path); !refusal.empty()) {
    platform_.messages->show({refusal, "Open", MessageButtons::Ok, MessageIcon::Warning});
    return;
  }
  fileName = path;
  startWithQuarterNotes();
}

void Form1::startWithQuarterNotes() { entry.choose(noteValue(NoteDuration::Quarter)); }

// Nothing is written without a name. A refusal from writeScoreFile is shown as a warning, and
// fileName is kept.
void Form1::saver() {
  if (fileName.empty()) return;
  if (const std::string refusal = writeScoreFile(*this, fileName); !refusal.empty())
    platform_.messages->show({refusal, "Save", MessageButtons::Ok, MessageIcon::Warning});
}

}  // namespace quaverly
