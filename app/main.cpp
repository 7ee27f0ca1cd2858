// Quaverly: the desktop editor for multi-track note scores, and the command
// line that reads and writes its files without a window.
#include <iostream>

#include "modes.h"

int main(int argc, char** argv) {
  return quaverly::cli::runCommandLine(quaverly::programModes(), argc, argv, std::cout, std::cerr);
}
