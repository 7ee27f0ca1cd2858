/*
 * Shows a modal QMessageBox for a message request and maps the button pressed to a MessageAnswer.
 * Restore/Discard boxes get their own buttons and answer Dismissed when closed without either;
 * other boxes offer OK, with Cancel when asked, and answer Ok only on a press of OK.
 */
#include "ui/qt_message_box.h"

#include <QMessageBox>
#include <QPushButton>

namespace quaverly::ui {

namespace {
QMessageBox::Icon iconFor(MessageIcon icon) {
  switch (icon) {
    case MessageIcon::None: return QMessageBox::NoIcon;
    case MessageIcon::Warning: return QMessageBox::Warning;
    case MessageIcon::Critical: return QMessageBox::Critical;
    case MessageIcon::Information: return QMessageBox::Information;
  }
  // Reached only for a value outside the listed enumerators.
  return QMessageBox::NoIcon;
}
}  // namespace

MessageAnswer QtMessageBox::show(const MessageRequest& request) {
  // The owner is the parent only while it exists and is visible; otherwise the box has none.
  QWidget* parent = owner_ && owner_->isVisible() ? owner_.data() : nullptr;
  QMessageBox box(iconFor(request.icon), QString::fromStdString(request.title), QString::fromStdString(request.text),
                  QMessageBox::NoButton, parent);
  if (request.buttons == MessageButtons::RestoreDiscard) {
    QPushButton* restore = box.addButton(QObject::tr("&Restore"), QMessageBox::AcceptRole);
    QPushButton* discard = box.addButton(QObject::tr("&Discard"), QMessageBox::DestructiveRole);
    box.setDefaultButton(restore);
    QAbstractButton* chosen = nullptr;
    // chosen stays null when the box closes without a click on either button, which gives
    // Dismissed.
    QObject::connect(&box, &QMessageBox::buttonClicked, &box, [&](QAbstractButton* b) { chosen = b; });
    box.exec();
    return chosen == restore ? MessageAnswer::Ok : chosen == discard ? MessageAnswer::Cancel : MessageAnswer::Dismissed;
  }
  QPushButton* ok = box.addButton(QMessageBox::Ok);
  if (request.buttons == MessageButtons::OkCancel) box.addButton(QMessageBox::Cancel);
  box.setDefaultButton(ok);
  // Only a press of OK answers OK; the box reports its escape button also
  // when it is closed by the window's close button.
  bool okPressed = false;
  QObject::connect(&box, &QMessageBox::buttonClicked, &box, [&](QAbstractButton* b) { okPressed = b == ok; });
  box.exec();
  return okPressed ? MessageAnswer::Ok : MessageAnswer::Cancel;
}

}  // namespace quaverly::ui
