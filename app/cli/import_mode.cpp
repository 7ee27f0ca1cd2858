/*
 * Runs the --import mode. The optional --pitch, --pitch-field and --amp-field values become
 * ChoiceOverrides, and a bad one ends with usage exit 2 before any file is touched. The input and
 * output paths then go with the overrides to importToFile. Its message goes to standard error as
 * one line whatever the outcome, and the exit code is 0 or 1 from its ok flag. importOptions
 * supplies the row's further options; -o is required there, so checkUsage has already ensured it
 * is set.
 */
#include "cli/import_mode.h"

#include <ostream>

#include "import/import_to_file.h"
#include "application/files/windowless_score.h"

namespace quaverly::cli {

namespace {

// Words a refusal as cli::usageError does, but for a std::string message.
int usage(const ModeCall& call, const std::string& why) {
  call.err << "quaverly: " << why << "\nTry 'quaverly --help'.\n";
  return kExitUsage;
}

// A p-field number from p4 on; nothing for anything else.
std::optional<int> fieldNumber(const QString& text) {
  // toInt fails on empty or non-numeric text, and numbers below 4 or above 1000 also give nothing:
  // "12" gives 12, while "3" or "abc" gives nullopt.
  bool ok = false;
  const int n = text.toInt(&ok);
  if (!ok || n < 4 || n > 1000) return std::nullopt;
  return n;
}

}  // namespace

QList<ModeOption> importOptions() {
  return {
      {QCommandLineOption({QStringLiteral("o"), QStringLiteral("output")}, QStringLiteral("The file to write."),
                          QStringLiteral("OUT")),
       true},
      {QCommandLineOption(QStringLiteral("pitch"),
                          QStringLiteral("The unit of every instrument's pitch: auto (decided per instrument, the "
                                         "default), hz, pch, oct or midi."),
                          QStringLiteral("UNIT")),
       false},
      {QCommandLineOption(QStringLiteral("pitch-field"),
                          QStringLiteral("The p-field that holds every instrument's pitch (4 or more)."),
                          QStringLiteral("N")),
       false},
      {QCommandLineOption(QStringLiteral("amp-field"),
                          QStringLiteral("The p-field that holds every instrument's amplitude (4 or more)."),
                          QStringLiteral("N")),
       false},
  };
}

int importCsoundScore(const ModeCall& call) {
  ChoiceOverrides overrides;
  if (call.parser.isSet(QStringLiteral("pitch"))) {
    const QString unit = call.option(QStringLiteral("pitch"));
    // "auto" matches in any letter case and leaves overrides.unit empty, so the import decides the
    // unit per instrument; any other word must be one pitchUnitNamed knows.
    if (unit.compare(QStringLiteral("auto"), Qt::CaseInsensitive) != 0) {
      overrides.unit = pitchUnitNamed(unit.toStdString());
      if (!overrides.unit) return usage(call, "--pitch takes auto, hz, pch, oct or midi, not \"" + unit.toStdString() + '"');
    }
  }
  // Both field options share one check: each pair names an option and points at the override it
  // fills, so the value is written straight into overrides and then tested there.
  for (const auto& [name, slot] : {std::pair{QStringLiteral("pitch-field"), &overrides.pitchField},
                                   std::pair{QStringLiteral("amp-field"), &overrides.amplitudeField}}) {
    if (!call.parser.isSet(name)) continue;
    *slot = fieldNumber(call.option(name));
    if (!*slot) return usage(call, "--" + name.toStdString() + " takes a p-field number from 4 on");
  }
  const FileImport result =
      importToFile(localPath(call.value), localPath(call.option(QStringLiteral("output"))), overrides);
  call.err << oneLine(result.message) << '\n';
  return result.ok ? kExitOk : kExitRefused;
}

}  // namespace quaverly::cli
