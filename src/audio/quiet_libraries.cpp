#include "audio/quiet_libraries.h"

#include <alsa/asoundlib.h>

#include <iostream>

namespace quaverly {
namespace {

void dropAlsaError(const char*, int, const char*, int, const char*, ...) {}

void silenceAlsa() {
  // ALSA keeps one handler for the whole process and offers no way to read the
  // old one back; nothing else in the program talks to ALSA, so it stays.
  static const bool installed = (snd_lib_error_set_handler(dropAlsaError), true);
  (void)installed;
}

}  // namespace

LibraryQuiet::LibraryQuiet() : previous_(nullptr) {
  silenceAlsa();
  previous_ = std::cerr.rdbuf(dropped_.rdbuf());
}

LibraryQuiet::~LibraryQuiet() { std::cerr.rdbuf(previous_); }

}  // namespace quaverly
