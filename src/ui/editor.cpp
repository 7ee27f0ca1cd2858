#include "ui/editor.h"

namespace quaverly::ui {

Editor::Editor(AudioPort& audio, TwipScale scale)
    : form_(std::make_unique<MainWindow>(Platform{&messages_, &files_, &audio, &pictures_, &app_})),
      window_(std::make_unique<MainWindowView>(*form_, pictures_, scale)) {
  messages_.setOwner(window_.get());
  files_.setOwner(window_.get());
}

}  // namespace quaverly::ui
