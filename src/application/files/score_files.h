#pragma once
// Reading a score file into the window's tracks and writing them out again,
// without a dialog or a message box: the window's Open and Save and the
// command line share these. Each returns the message that tells the user why
// it refused, or an empty text when it was done.
#include <string>

namespace quaverly {

class MainWindow;

// Reads and checks the whole file before anything changes; only a good file
// replaces the score (through New, as Open does). The current file name stays
// as it was: naming the file is the caller's step. A refusal changes nothing.
std::string readScoreFile(MainWindow& form, const std::string& path);

// Writes every track, in the order of the tabs, over the file at once; a
// refusal writes nothing and leaves a file of that name as it was.
std::string writeScoreFile(MainWindow& form, const std::string& path);

// A reason as a sentence of a message: capital first letter, full stop.
std::string sentence(std::string text);

}  // namespace quaverly
