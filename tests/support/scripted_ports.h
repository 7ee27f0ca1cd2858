#pragma once
// Scripted stand-ins for the desktop: they answer as a test tells them and
// remember what the program asked.
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "model/ports/platform.h"

namespace quaverly::testing {

class ScriptedMessages : public MessageBoxPort {
 public:
  MessageAnswer show(const MessageRequest& request) override {
    shown.push_back(request);
    if (answers.empty()) return MessageAnswer::Ok;
    const MessageAnswer a = answers.front();
    // Popping after reading means each queued answer is used once; the next show gets the
    // following one.
    answers.pop_front();
    return a;
  }
  std::vector<MessageRequest> shown;
  std::deque<MessageAnswer> answers;  // OK when empty
};

class ScriptedFileDialog : public FileDialogPort {
 public:
  std::optional<std::string> ask(const FileDialogRequest& request) override {
    asked.push_back(request);
    if (answers.empty()) return std::nullopt;
    auto a = answers.front();
    answers.pop_front();
    return a;
  }
  std::vector<FileDialogRequest> asked;
  std::deque<std::optional<std::string>> answers;  // a cancel when empty
};

class ScriptedAudio : public AudioPort {
 public:
  bool musicStart() override {
    // The start is counted even when musicWorks is false, so a test also sees failed starts.
    ++musicStarts;
    return musicWorks;
  }
  void soundStart() override { ++soundStarts; }
  bool musicWorks = true;
  int musicStarts = 0;
  int soundStarts = 0;
};

class ScriptedPictures : public PicturePort {
 public:
  Picture loadKeyboardPicture(const std::string& path) override {
    paths.push_back(path);
    // The path is only recorded; every call returns keyboard list picture number 1, whatever path
    // was asked for.
    return listPicture(PictureList::Keyboard, 1);
  }
  std::vector<std::string> paths;
};

class ScriptedApp : public AppPort {
 public:
  std::string programFolder() const override { return folder; }
  void quit() override { ++quits; }
  std::string folder = "/opt/quaverly";
  int quits = 0;
};

// All five ports together, for building a MainWindow.
struct ScriptedPlatform {
  ScriptedMessages messages;
  ScriptedFileDialog files;
  ScriptedAudio audio;
  ScriptedPictures pictures;
  ScriptedApp app;
  Platform platform() { return {&messages, &files, &audio, &pictures, &app}; }
};

}  // namespace quaverly::testing
