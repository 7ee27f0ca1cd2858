/*
 * Builds the Qt editor for a TextBox model, a QLineEdit or a QPlainTextEdit, and keeps it in step
 * with the model both ways. Model changes reach the editor through apply, which skips an equal
 * text; user edits reach userEdit as UTF-8; a TextBoxInput filter on the editor forwards keys and
 * focus loss.
 */
#include "ui/text_box_view.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "ui/control_binding.h"
#include "ui/signal_link.h"

namespace quaverly::ui {

namespace {

// Forwards typed keys and the loss of the focus to the model.
class TextBoxInput : public QObject {
 public:
  TextBoxInput(TextBox& model, QObject* editor) : QObject(editor), model_(model) { editor->installEventFilter(this); }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::KeyPress) {
      const auto* key = static_cast<QKeyEvent*>(event);
      // Return and Enter both go as 13; otherwise only the first character of the key's text goes,
      // and keys with no text, such as arrows, send nothing.
      if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
        model_.userKeyPress(13);
      else if (!key->text().isEmpty())
        model_.userKeyPress(key->text().at(0).unicode());
    } else if (event->type() == QEvent::FocusOut) {
      // Switching to another program or opening a menu leaves the focus where it is.
      const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
      if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) model_.userLostFocus();
    }
    // The event is never consumed, so the editor still handles the key.
    return false;
  }

 private:
  TextBox& model_;
};

QString shownText(const TextBox& model) {
  QString text = QString::fromStdString(model.Text());
  // CRLF becomes \n as the editors hold it, so the comparisons in apply match.
  text.replace("\r\n", "\n");
  return text;
}

void typed(TextBox& model, const QString& text) {
  const QByteArray utf8 = text.toUtf8();
  model.userEdit(std::string(utf8.constData(), static_cast<std::size_t>(utf8.size())));
}

QWidget* makeLineEdit(TextBox& model, QWidget* parent) {
  auto* edit = new QLineEdit(parent);
  auto apply = [edit, &model] {
    edit->setAlignment(horizontalAlignment(model.alignment()) | Qt::AlignVCenter);
    const QString text = shownText(model);
    if (edit->text() != text) edit->setText(text);
  };
  apply();
  link(edit, model.changed, apply);
  // textEdited is the user's typing only; a text set by the program does not raise it.
  QObject::connect(edit, &QLineEdit::textEdited, edit, [&model](const QString& t) { typed(model, t); });
  return edit;
}

QWidget* makePlainTextEdit(TextBox& model, QWidget* parent) {
  auto* edit = new QPlainTextEdit(parent);
  edit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  edit->setTabChangesFocus(true);
  // Shared by both lambdas, which outlive this function; setPlainText raises textChanged, and the
  // flag keeps that from being sent back as typing.
  auto showing = std::make_shared<bool>(false);
  auto apply = [edit, &model, showing] {
    const QString text = shownText(model);
    if (edit->toPlainText() == text) return;
    *showing = true;
    edit->setPlainText(text);
    *showing = false;
  };
  apply();
  link(edit, model.changed, apply);
  QObject::connect(edit, &QPlainTextEdit::textChanged, edit, [edit, &model, showing] {
    // The whole text goes to the model on each change.
    if (!*showing) typed(model, edit->toPlainText());
  });
  return edit;
}

}  // namespace

QWidget* makeTextBoxView(TextBox& model, TwipScale scale, QWidget* parent) {
  QWidget* editor = model.multiLine() ? makePlainTextEdit(model, parent) : makeLineEdit(model, parent);
  editor->setObjectName(QString::fromStdString(model.name()));
  // Parented to the editor, so it is destroyed with it.
  new TextBoxInput(model, editor);
  followControl(editor, model, scale);
  return editor;
}

}  // namespace quaverly::ui
