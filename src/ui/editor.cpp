/*
 * Builds the editor's parts in order: the model on the desktop ports, the import command, and then
 * the window. It then gives the dialogs the window as their owner and adds the import item to the
 * File menu.
 */
#include "ui/editor.h"

#include <QMenu>
#include <QMenuBar>
#include <algorithm>

#include "ui/menu_binding.h"

namespace quaverly::ui {

Editor::Editor(AudioPort& audio, TwipScale scale)
    : form_(std::make_unique<MainWindow>(Platform{&messages_, &files_, &audio, &pictures_, &app_})),
      import_(std::make_unique<CsoundImportCommand>(*form_, importDialog_)),
      window_(std::make_unique<MainWindowView>(*form_, pictures_, scale)) {
  messages_.setOwner(window_.get());
  files_.setOwner(window_.get());
  importDialog_.setOwner(window_.get());
  if (auto* file = window_->menuBar()->findChild<QMenu*>("fileMenu")) {
    const QList<QAction*> entries = file->actions();
    const auto open = std::find_if(entries.begin(), entries.end(), [](QAction* a) { return a->objectName() == "openMenuItem"; });
    // The action after Open is where the item goes; null is passed when Open is missing or is the
    // last entry.
    insertMenuItem(file, import_->menuItem, open != entries.end() && open + 1 != entries.end() ? *(open + 1) : nullptr);
  }
}

}  // namespace quaverly::ui
