#pragma once
// The message box port on QMessageBox: OK the default button; any way of
// closing the box other than OK answers Cancel.
#include <QPointer>
#include <QWidget>

#include "model/ports/message_box.h"

namespace quaverly::ui {

class QtMessageBox : public MessageBoxPort {
 public:
  // Boxes are centred on this window while it is shown.
  void setOwner(QWidget* owner) { owner_ = owner; }
  MessageAnswer show(const MessageRequest& request) override;

 private:
  QPointer<QWidget> owner_;
};

}  // namespace quaverly::ui
