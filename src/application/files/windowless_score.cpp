/*
 * Runs the main window with no screen, so that file Open and Save can run from the command line.
 * One SilentPorts object plays every platform role: it records any message, answers Cancel, gives
 * no file name and starts no sound.
 */
#include "application/files/windowless_score.h"

#include "application/files/score_files.h"

namespace quaverly {

struct WindowlessScore::SilentPorts : MessageBoxPort, FileDialogPort, AudioPort, PicturePort, AppPort {
  // A question nobody can answer is answered Cancel, which changes nothing.
  MessageAnswer show(const MessageRequest& request) override {
    // Kept so that unexpectedMessages can report it.
    messages.push_back(request.text);
    return MessageAnswer::Cancel;
  }
  // A dialog with no user behaves as if cancelled.
  std::optional<std::string> ask(const FileDialogRequest&) override { return std::nullopt; }
  bool musicStart() override { return true; }
  void soundStart() override {}
  // Always the first keyboard picture, whatever name is asked for.
  Picture loadKeyboardPicture(const std::string&) override { return listPicture(PictureList::Keyboard, 1); }
  std::string programFolder() const override { return {}; }
  void quit() override {}

  std::vector<std::string> messages;
};

// The ports are made before the window, which is given raw pointers to them. They are declared
// first, so they are also destroyed after it.
WindowlessScore::WindowlessScore() : ports_(std::make_unique<SilentPorts>()) {
  SilentPorts* p = ports_.get();
  form_ = std::make_unique<MainWindow>(Platform{p, p, p, p, p});
  form_->start();
}

WindowlessScore::~WindowlessScore() = default;

std::string WindowlessScore::open(const std::string& path) {
  std::string refusal = readScoreFile(*form_, path);
  // The file name changes only when the file was read.
  if (refusal.empty()) form_->fileName = path;
  return refusal;
}

std::string WindowlessScore::save(const std::string& path) { return writeScoreFile(*form_, path); }

const std::vector<std::string>& WindowlessScore::unexpectedMessages() const { return ports_->messages; }

// Each run of line breaks becomes a single space, and trailing spaces are dropped; for example, "a
// \r\nb\n" becomes "a b".
std::string oneLine(const std::string& message) {
  std::string line;
  line.reserve(message.size());
  for (const char c : message) {
    if (c == '\n' || c == '\r') {
      if (!line.empty() && line.back() != ' ') line += ' ';
    } else {
      line += c;
    }
  }
  while (!line.empty() && line.back() == ' ') line.pop_back();
  return line;
}

}  // namespace quaverly
