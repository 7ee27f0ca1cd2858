// The program's modes. A new mode is one more row here: the option that
// chooses it, what it takes, and the function that runs it.
#include "modes.h"

#include "cli/score_modes.h"
#include "window_mode.h"

namespace quaverly {

namespace {

cli::ModeOption output(const QString& what) {
  return {QCommandLineOption({QStringLiteral("o"), QStringLiteral("output")}, what, QStringLiteral("OUT")), true};
}

}  // namespace

std::span<const cli::Mode> programModes() {
  static const cli::Mode modes[] = {
      {QString(), QString(),
       QStringLiteral("Starts the editor; a FILE is opened as Open opens it, and each further FILE in a window of "
                      "its own."),
       {}, QStringLiteral("[FILE...]"), runEditor},
      {QStringLiteral("convert"), QStringLiteral("IN"),
       QStringLiteral("Reads IN as Open reads it and writes it to OUT as Save writes it, without a window."),
       {output(QStringLiteral("The file to write."))}, QString(), cli::convertScore},
      {QStringLiteral("json"), QStringLiteral("IN"),
       QStringLiteral("Prints the score IN as Open reads it, as JSON, without a window."), {}, QString(),
       cli::printScoreJson},
      {QStringLiteral("from-json"), QStringLiteral("IN"),
       QStringLiteral("Builds the score that the JSON file IN (- for standard input) describes and writes it to "
                      "OUT as Save writes it, without a window."),
       {output(QStringLiteral("The file to write."))}, QString(), cli::buildScoreFromJson},
  };
  return modes;
}

}  // namespace quaverly
