#pragma once
// One parser for every way the program starts. Each mode is a row of a
// table: the option that chooses it, the further options it takes, and the
// function that runs it and returns the exit code. The parser checks the
// arguments against the rows, so a mode's function meets only good usage.
#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QList>
#include <QString>
#include <QStringList>
#include <iosfwd>
#include <span>
#include <string>

namespace quaverly::cli {

enum ExitCode : int {
  kExitOk = 0,
  kExitRefused = 1,  // a file could not be read or written; the message is on standard error
  kExitUsage = 2,    // the arguments make no sense
};

struct ModeOption {
  QCommandLineOption option;
  bool required = false;
};

// What a mode's function receives.
struct ModeCall {
  const QCommandLineParser& parser;
  QString value;      // the value of the option that chose the mode; empty for the default mode
  QStringList files;  // the positional arguments, in order
  int& argc;          // for a QCoreApplication or QApplication the mode may make
  char** argv;
  std::ostream& out;
  std::ostream& err;

  QString option(const QString& name) const { return parser.value(name); }
};

struct Mode {
  QString name;       // the long option that chooses the mode ("convert"); empty: the mode when none is chosen
  QString valueName;  // what that option takes ("IN"); empty when it takes nothing
  QString summary;    // one line for --help
  QList<ModeOption> options;
  QString positional;  // the positional arguments it takes, as --help shows them ("[FILE...]"); empty: none
  int (*run)(const ModeCall& call) = nullptr;
};

// Parses the arguments against the modes, answers --help and --version
// itself, and runs the chosen mode. Bad usage is reported on err with exit 2.
int runCommandLine(std::span<const Mode> modes, int& argc, char** argv, std::ostream& out, std::ostream& err);

// Bad usage found by a mode itself (a value out of range): reported as the
// parser reports its own, and the exit code for it.
int usageError(std::ostream& err, const QString& why);

// A path given on the command line, as the file system spells it.
std::string localPath(const QString& argument);

}  // namespace quaverly::cli
