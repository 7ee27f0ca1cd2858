#pragma once
// File > Import Csound Score...: a score or unified file is chosen, read
// through Csound's sorter, its instruments' pitch confirmed in the import
// dialog, and only then does it replace the score on screen. The imported
// score has no file name, so Save asks for one and the original is never
// overwritten.
#include "model/controls/simple_controls.h"
#include "import/import_dialog_port.h"

namespace quaverly {

class MainWindow;

class CsoundImportCommand {
 public:
  CsoundImportCommand(MainWindow& form, ImportDialogPort& dialog);
  CsoundImportCommand(const CsoundImportCommand&) = delete;
  CsoundImportCommand& operator=(const CsoundImportCommand&) = delete;

  // The File menu's entry, "&Import Csound Score...".
  MenuItem menuItem{"importMenuItem"};

  void run();

 private:
  MainWindow& form_;
  ImportDialogPort& dialog_;
  Connection chosen_;
};

// The first notes that the import dialog previews for an instrument.
constexpr std::size_t kPreviewNotes = 8;

}  // namespace quaverly
