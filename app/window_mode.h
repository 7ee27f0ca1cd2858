#pragma once
#include "cli/command_line.h"

namespace quaverly {

// The editor's window; the first FILE is opened in it, each further one in
// a window (a program) of its own.
int runEditor(const cli::ModeCall& call);

}  // namespace quaverly
