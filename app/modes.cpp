// The program's modes. A new mode is one more row here: the option that
// chooses it, what it takes, and the function that runs it.
#include "modes.h"

#include "cli/import_mode.h"
#include "cli/score_modes.h"
#include "render_mode.h"
#include "window_mode.h"

namespace quaverly {

namespace {

// Every writing row takes this -o/--output option, and importOptions builds one with the same
// names. All four rows therefore share a single parser option, and checkUsage refuses -o when no
// mode is chosen.
cli::ModeOption output(const QString& what) {
  return {QCommandLineOption({QStringLiteral("o"), QStringLiteral("output")}, what, QStringLiteral("OUT")), true};
}

}  // namespace

// A function-local static, built on the first call and alive until the program ends, so the
// returned span stays valid. Each row holds a name, value name, summary, further options,
// positional text and run function, in Mode's order. The first row has an empty name, which makes
// the editor the fallback when no mode option is given. --help lists the rows in this order.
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
      {QStringLiteral("render"), QStringLiteral("IN"),
       QStringLiteral("Renders the score IN with Csound to the WAV file OUT as Export Audio does, without a window: "
                      "the built-in orchestra or ORC, HZ samples a second (48000), 16- or 24-bit samples (16)."),
       {output(QStringLiteral("The file to write.")),
        {QCommandLineOption(QStringLiteral("orchestra"), QStringLiteral("The Csound orchestra to render with."),
                            QStringLiteral("ORC"))},
        {QCommandLineOption(QStringLiteral("rate"), QStringLiteral("The sample rate of the WAV file, in hertz."),
                            QStringLiteral("HZ"))},
        {QCommandLineOption(QStringLiteral("bits"), QStringLiteral("The bits of each sample: 16 or 24."),
                            QStringLiteral("BITS"))}},
       QString(), renderScore},
      {QStringLiteral("import"), QStringLiteral("IN"),
       QStringLiteral("Imports the Csound score or unified file IN (.sco, .csd) through Csound's own score sorter, "
                      "as File > Import Csound Score... does, and writes it to OUT as Save writes it, without a "
                      "window; the summary goes to standard error."),
       cli::importOptions(), QString(), cli::importCsoundScore},
  };
  // The array converts to a span over its six rows.
  return modes;
}

}  // namespace quaverly
