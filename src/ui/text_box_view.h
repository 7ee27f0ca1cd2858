#pragma once
// A text box: a QLineEdit, or a QPlainTextEdit for a multi-line box. Every
// keystroke that changes the text reaches the model at once; a text set by
// the program shows without being echoed back. Keys typed and the loss of
// the focus are forwarded as the model's KeyPress and LostFocus.
#include <QWidget>

#include "model/controls/simple_controls.h"
#include "ui/twip_scale.h"

namespace quaverly::ui {

QWidget* makeTextBoxView(TextBox& model, TwipScale scale, QWidget* parent);

}  // namespace quaverly::ui
