#pragma once
// The modes that read and write score files without a window. They make no
// Qt application at all: a WindowlessScore holds the score.
#include "cli/command_line.h"

namespace quaverly::cli {

// --convert IN -o OUT: IN read as Open reads it, OUT written as Save writes it.
int convertScore(const ModeCall& call);

// --json IN: the score as Open reads it, in the JSON form, on standard output.
int printScoreJson(const ModeCall& call);

// --from-json IN -o OUT: the score the JSON describes, written as Save writes it.
int buildScoreFromJson(const ModeCall& call);

}  // namespace quaverly::cli
