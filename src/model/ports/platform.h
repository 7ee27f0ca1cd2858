#pragma once
// The rest of what the core needs of the desktop: loading a picture file,
// the program's folder, and ending the program.
#include <string>

#include "model/controls/picture.h"
#include "model/ports/audio.h"
#include "model/ports/file_dialog.h"
#include "model/ports/message_box.h"

namespace quaverly {

class PicturePort {
 public:
  virtual ~PicturePort() = default;
  // Loads the keyboard picture from a bitmap file. The result is the picture
  // to show; when the file is missing or unreadable the port supplies the
  // same picture drawn in memory, so the result is never empty.
  virtual Picture loadKeyboardPicture(const std::string& path) = 0;
};

class AppPort {
 public:
  virtual ~AppPort() = default;
  // The folder that holds the program, without a trailing separator.
  virtual std::string programFolder() const = 0;
  // Where one of the program's data files (such as the keyboard picture) is:
  // a desktop port looks where the program was installed as well; the
  // result may name a file that does not exist.
  virtual std::string dataFile(const std::string& name) const { return programFolder() + "/" + name; }
  // Ends the program at once.
  virtual void quit() = 0;
};

struct Platform {
  MessageBoxPort* messages;
  FileDialogPort* files;
  AudioPort* audio;
  PicturePort* pictures;
  AppPort* app;
};

}  // namespace quaverly
