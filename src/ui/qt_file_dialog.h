#pragma once
// The file dialog port on QFileDialog. "Open" picks an existing file; every
// other title ("Save As") lets the user pick a file or type a new name.
#include <QPointer>
#include <QWidget>

#include "model/ports/file_dialog.h"

namespace quaverly::ui {

class QtFileDialog : public FileDialogPort {
 public:
  void setOwner(QWidget* owner) { owner_ = owner; }
  std::optional<std::string> ask(const FileDialogRequest& request) override;

 private:
  QPointer<QWidget> owner_;
};

}  // namespace quaverly::ui
