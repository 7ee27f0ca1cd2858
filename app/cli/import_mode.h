#pragma once
// --import IN -o OUT [--pitch auto|hz|pch|oct|midi] [--pitch-field N]
// [--amp-field N]: a Csound score or unified file imported as the window's
// File > Import Csound Score... imports it, and written as Save writes it.
#include "cli/command_line.h"

namespace quaverly::cli {

// The further options of --import, for its row of the table of modes.
QList<ModeOption> importOptions();

int importCsoundScore(const ModeCall& call);

}  // namespace quaverly::cli
