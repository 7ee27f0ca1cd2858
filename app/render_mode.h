#pragma once
#include "cli/command_line.h"

namespace quaverly {

// --render IN -o OUT [--orchestra ORC] [--rate HZ] [--bits 16|24]: IN read
// as Open reads it and rendered by Csound to the WAV file OUT as Export
// Audio renders the window's score, without a window. Progress goes to
// standard error when that is a terminal; Csound's own lines go there only
// when the render fails.
int renderScore(const cli::ModeCall& call);

}  // namespace quaverly
