#pragma once
// The modes that read and write score files without a window.
#include "cli/command_line.h"

namespace quaverly::cli {

// --convert IN -o OUT: IN read as Open reads it, OUT written as Save writes it.
int convertScore(const ModeCall& call);

}  // namespace quaverly::cli
