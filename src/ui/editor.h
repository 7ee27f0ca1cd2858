#pragma once
// The whole editor: the desktop's ports, the main window model on them with
// the given audio services, and its views. start() runs the start-up
// sequence, which shows the window, and opens the file it is given as Open does.
#include <memory>
#include <string>

#include "application/main_window.h"
#include "import/import_command.h"
#include "ui/import/import_choices_dialog.h"
#include "ui/main_window_view.h"
#include "ui/qt_app.h"
#include "ui/qt_file_dialog.h"
#include "ui/qt_message_box.h"
#include "ui/qt_pictures.h"

namespace quaverly::ui {

class Editor {
 public:
  Editor(AudioPort& audio, TwipScale scale);
  explicit Editor(AudioPort& audio) : Editor(audio, TwipScale::forPrimaryScreen()) {}

  MainWindow& form() { return *form_; }
  CsoundImportCommand& csoundImport() { return *import_; }
  MainWindowView& window() { return *window_; }
  void start(const std::string& file = {}) {
    form_->start();
    if (!file.empty()) form_->openFile(file);
  }

 private:
  QtMessageBox messages_;
  QtFileDialog files_;
  QtPictures pictures_;
  QtApp app_;
  QtImportDialog importDialog_;
  // The model outlives its views.
  std::unique_ptr<MainWindow> form_;
  // File > Import Csound Score..., placed after Open; it outlives the window whose menu shows it.
  std::unique_ptr<CsoundImportCommand> import_;
  std::unique_ptr<MainWindowView> window_;
};

}  // namespace quaverly::ui
