#pragma once
// A score held without a window, for the command line: the main window's
// models on ports that show nothing, open no dialog, start no audio and read
// no picture, so that Open's and Save's own reading and writing run on it.
#include <memory>
#include <string>
#include <vector>

#include "application/main_window.h"

namespace quaverly {

class WindowlessScore {
 public:
  // Started as the window starts: one empty Track 1.
  WindowlessScore();
  ~WindowlessScore();
  WindowlessScore(const WindowlessScore&) = delete;
  WindowlessScore& operator=(const WindowlessScore&) = delete;

  MainWindow& form() { return *form_; }
  const MainWindow& form() const { return *form_; }

  // Open and Save of a named file; each returns the message the window
  // would show when it refuses, empty when it was done.
  std::string open(const std::string& path);
  std::string save(const std::string& path);

  // Anything the models asked to show on the way; these paths ask nothing,
  // so it stays empty unless a question slipped in.
  const std::vector<std::string>& unexpectedMessages() const;

 private:
  struct SilentPorts;
  std::unique_ptr<SilentPorts> ports_;
  std::unique_ptr<MainWindow> form_;
};

// A message of several paragraphs as one line, for a terminal.
std::string oneLine(const std::string& message);

}  // namespace quaverly
