#pragma once
// Every way the program starts, as one table for the command line parser.
#include <span>

#include "cli/command_line.h"

namespace quaverly {

std::span<const cli::Mode> programModes();

}  // namespace quaverly
