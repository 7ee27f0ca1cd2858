#pragma once
// The sound libraries report trouble by printing to the terminal: ALSA through
// its error handler, RtMidi and RtAudio on std::cerr. The editor has no log and
// shows its one warning in a box, so while a library call runs those lines are
// dropped.
#include <sstream>
#include <streambuf>

namespace quaverly {

class LibraryQuiet {
 public:
  // Replaces ALSA's error handler (for good, the first time) and diverts
  // std::cerr until the scope ends.
  LibraryQuiet();
  ~LibraryQuiet();
  LibraryQuiet(const LibraryQuiet&) = delete;
  LibraryQuiet& operator=(const LibraryQuiet&) = delete;

 private:
  std::ostringstream dropped_;
  std::streambuf* previous_;
};

}  // namespace quaverly
