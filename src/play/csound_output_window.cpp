/*
 * Builds a separate top-level window that mirrors a Csound message log in a read-only, unwrapped,
 * fixed-width text view. The constructor first copies the lines the log already holds, then
 * installs a listener that queues each new line onto the text view's thread. The destructor clears
 * that listener, so the log must outlive the window.
 */
#include "play/csound_output_window.h"

#include <QFontDatabase>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace quaverly::play {

namespace {
constexpr int kMostLines = 20000;
}

CsoundOutputWindow::CsoundOutputWindow(csound::MessageLog& log, QWidget* owner)
    : QWidget(owner, Qt::Window), log_(log), text_(new QPlainTextEdit(this)) {
  setObjectName("csoundOutput");
  setWindowTitle("Csound output");
  text_->setObjectName("csoundOutputText");
  text_->setReadOnly(true);
  text_->setLineWrapMode(QPlainTextEdit::NoWrap);
  // Beyond 20000 lines the view discards the oldest, so a long session's output cannot grow
  // without limit.
  text_->setMaximumBlockCount(kMostLines);
  text_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  auto* clear = new QPushButton("Clear", this);
  clear->setObjectName("csoundOutputClear");
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(text_);
  layout->addWidget(clear, 0, Qt::AlignRight);
  resize(720, 420);

  connect(clear, &QPushButton::clicked, this, [this] {
    log_.clear();
    text_->clear();
  });
  for (const std::string& line : log_.lines()) text_->appendPlainText(QString::fromStdString(line));
  // Csound prints on the threads that run it; the lines reach the text here.
  QPointer<QPlainTextEdit> text = text_;
  log_.setListener([text](const std::string& line) {
    QMetaObject::invokeMethod(
        text, [text, line = QString::fromStdString(line)] { text->appendPlainText(line); }, Qt::QueuedConnection);
  });
}

CsoundOutputWindow::~CsoundOutputWindow() { log_.setListener({}); }

}  // namespace quaverly::play
