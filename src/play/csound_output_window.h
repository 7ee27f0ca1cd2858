#pragma once
// The "Csound output" window: every line Csound has printed, newest at the
// bottom, as the user would see it running Csound in a terminal.
#include <QPlainTextEdit>
#include <QWidget>

#include "csound/message_log.h"

namespace quaverly::play {

class CsoundOutputWindow : public QWidget {
 public:
  // Shows what the log holds and follows it; stops following when destroyed.
  CsoundOutputWindow(csound::MessageLog& log, QWidget* owner);
  ~CsoundOutputWindow() override;

  QPlainTextEdit* text() const { return text_; }

 private:
  csound::MessageLog& log_;
  QPlainTextEdit* text_;
};

}  // namespace quaverly::play
