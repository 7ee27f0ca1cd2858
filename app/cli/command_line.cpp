/*
 * Builds one QCommandLineParser from a table of modes, picks the mode the arguments choose, checks
 * them against that mode's row and calls its function. runCommandLine registers --help, --version,
 * each mode's choosing option and each distinct further option once. After parsing, chosenMode
 * picks the named mode or the unnamed fallback, and checkUsage refuses repeated, empty, foreign or
 * missing options and stray positional arguments. Both throw a UsageError, which runCommandLine
 * catches and prints through usageError with exit code kExitUsage. --help and --version are
 * answered before any mode is chosen, so they win over every other option.
 */
#include "cli/command_line.h"

#include <QFile>
#include <algorithm>
#include <ostream>

#include "model/version.h"

namespace quaverly::cli {

namespace {

const QString kProgram = QStringLiteral("quaverly");

// Options are told apart by their whole list of names, so an "o"/"output" option from two rows
// counts as one even when the descriptions differ.
bool sameOption(const QCommandLineOption& a, const QCommandLineOption& b) { return a.names() == b.names(); }

// Gives each name one dash when it is a single letter and two otherwise, joined by slashes: names
// o and output give "-o/--output".
QString spelled(const QCommandLineOption& option) {
  QStringList forms;
  for (const QString& n : option.names()) forms << (n.size() == 1 ? "-" : "--") + n;
  return forms.join('/');
}

// Each further option is shown by its first name, bare when required and in brackets otherwise.
// For convert with its required -o this gives "quaverly --convert IN -o OUT".
QString usageLine(const Mode& mode) {
  QString line = kProgram;
  if (!mode.name.isEmpty()) {
    line += " --" + mode.name;
    if (!mode.valueName.isEmpty()) line += ' ' + mode.valueName;
  }
  for (const ModeOption& o : mode.options) {
    QString form = (o.option.names().first().size() == 1 ? "-" : "--") + o.option.names().first();
    if (!o.option.valueName().isEmpty()) form += ' ' + o.option.valueName();
    line += ' ' + (o.required ? form : '[' + form + ']');
  }
  if (!mode.positional.isEmpty()) line += ' ' + mode.positional;
  return line;
}

QString helpText(std::span<const Mode> modes, const QCommandLineParser& parser) {
  QString text = QStringLiteral(
      "Quaverly edits multi-track note scores and saves them as Csound score files (.sco).\n\nUsage:\n");
  for (const Mode& mode : modes) text += "  " + usageLine(mode) + "\n      " + mode.summary + '\n';
  // Qt lists the options; its own usage line gives way to the one per mode above.
  const QString options = parser.helpText();
  // When Qt's text has no "Options:" heading, indexOf gives -1 and nothing of it is appended.
  const qsizetype start = options.indexOf(QStringLiteral("Options:"));
  if (start >= 0) text += '\n' + options.mid(start);
  return text;
}

// Carries a usage message from chosenMode and checkUsage up to the catch in runCommandLine, where
// it becomes a message on err and exit code 2.
class UsageError {
 public:
  explicit UsageError(QString why) : why_(std::move(why)) {}
  const QString& why() const { return why_; }

 private:
  QString why_;
};

// A named row is chosen when its option is set, and a second set one is refused at once. The row
// with an empty name becomes the fallback; if several rows are unnamed, the last one wins. With no
// named option set and no unnamed row there is nothing to run.
const Mode& chosenMode(std::span<const Mode> modes, const QCommandLineParser& parser) {
  const Mode* chosen = nullptr;
  const Mode* fallback = nullptr;
  for (const Mode& mode : modes) {
    if (mode.name.isEmpty()) {
      fallback = &mode;
    } else if (parser.isSet(mode.name)) {
      if (chosen) throw UsageError("--" + chosen->name + " and --" + mode.name + " cannot be used together");
      chosen = &mode;
    }
  }
  if (chosen) return *chosen;
  if (fallback) return *fallback;
  throw UsageError(QStringLiteral("nothing to do"));
}

// "--convert or --from-json": the modes that take the option.
QString modesTaking(const QCommandLineOption& option, std::span<const Mode> modes) {
  // Unnamed rows are skipped because they have no option to name; the modes come out in table
  // order.
  QStringList names;
  for (const Mode& mode : modes)
    for (const ModeOption& o : mode.options)
      if (sameOption(o.option, option) && !mode.name.isEmpty()) names << "--" + mode.name;
  return names.join(QStringLiteral(" or "));
}

// Runs after chosenMode, so mode is the one the arguments picked. It checks, in order: the mode's
// own option is given once and has its value; each set further option belongs to this mode, is
// given once and is not empty; every required option is present; and positional arguments appear
// only where the row takes them. The first broken rule is thrown and the rest are not checked.
void checkUsage(const Mode& mode, std::span<const Mode> modes, const QList<QCommandLineOption>& modeOptions,
                const QCommandLineParser& parser) {
  if (!mode.name.isEmpty()) {
    const QStringList values = parser.values(mode.name);
    if (values.size() > 1) throw UsageError("--" + mode.name + " is given more than once");
    if (!mode.valueName.isEmpty() && values.first().isEmpty())
      throw UsageError("--" + mode.name + " needs " + mode.valueName);
  }
  for (const QCommandLineOption& option : modeOptions) {
    // modeOptions holds the options of all rows. With no mode chosen, an option that only named
    // modes take is refused by naming them: "quaverly -o x.sco" gives "-o/--output goes only with
    // --convert or --from-json or --render or --import".
    if (!parser.isSet(option)) continue;
    const auto own = std::find_if(mode.options.begin(), mode.options.end(),
                                  [&](const ModeOption& o) { return sameOption(o.option, option); });
    if (own == mode.options.end())
      throw UsageError(spelled(option) + (mode.name.isEmpty() ? " goes only with " + modesTaking(option, modes)
                                                               : " is not an option of --" + mode.name));
    if (parser.values(option).size() > 1) throw UsageError(spelled(option) + " is given more than once");
    if (!option.valueName().isEmpty() && parser.value(option).isEmpty())
      throw UsageError(spelled(option) + " needs " + option.valueName());
  }
  for (const ModeOption& o : mode.options)
    if (o.required && !parser.isSet(o.option))
      throw UsageError("--" + mode.name + " needs " + spelled(o.option) + ' ' + o.option.valueName());
  const QStringList files = parser.positionalArguments();
  if (mode.positional.isEmpty() && !files.isEmpty())
    throw UsageError("unexpected argument \"" + files.first() + '"' +
                     (mode.name.isEmpty() ? QString() : " after --" + mode.name));
}

}  // namespace

// QFile::encodeName turns the text back into bytes of the local file-name encoding, undoing the
// fromLocal8Bit decoding of argv.
std::string localPath(const QString& argument) { return QFile::encodeName(argument).toStdString(); }

int usageError(std::ostream& err, const QString& why) {
  err << kProgram.toStdString() << ": " << why.toStdString() << "\nTry '" << kProgram.toStdString() << " --help'.\n";
  return kExitUsage;
}

int runCommandLine(std::span<const Mode> modes, int& argc, char** argv, std::ostream& out, std::ostream& err) {
  QCommandLineParser parser;
  // Not Qt's own --help-all: the program takes none of Qt's options.
  const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("Shows this help."));
  parser.addOption(help);
  const QCommandLineOption version = parser.addVersionOption();
  // An option shared by several rows is added to the parser only once; later rows reuse the first
  // copy through sameOption.
  QList<QCommandLineOption> modeOptions;  // every option that belongs to a mode, each once
  for (const Mode& mode : modes) {
    if (!mode.name.isEmpty()) parser.addOption(QCommandLineOption(mode.name, mode.summary, mode.valueName));
    for (const ModeOption& o : mode.options) {
      if (std::any_of(modeOptions.begin(), modeOptions.end(),
                      [&](const QCommandLineOption& known) { return sameOption(known, o.option); }))
        continue;
      modeOptions << o.option;
      parser.addOption(o.option);
    }
  }

  QStringList arguments;
  // argv[0] is kept because QCommandLineParser::parse takes the program name as its first element.
  for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
  auto usage = [&](const QString& why) { return usageError(err, why); };
  // A parse failure, such as an unknown option, is reported in Qt's own words before --help is
  // looked at.
  if (!parser.parse(arguments)) return usage(parser.errorText());
  if (parser.isSet(help)) {
    out << helpText(modes, parser).toStdString();
    return kExitOk;
  }
  if (parser.isSet(version)) {
    out << kProgram.toStdString() << ' ' << kVersion << '\n';
    return kExitOk;
  }
  try {
    const Mode& mode = chosenMode(modes, parser);
    checkUsage(mode, modes, modeOptions, parser);
    // The mode's function meets only arguments that passed checkUsage. value is empty for the
    // unnamed mode, and argc is passed on by reference for a mode that builds a Qt application.
    const ModeCall call{parser,
                        mode.name.isEmpty() ? QString() : parser.value(mode.name),
                        parser.positionalArguments(),
                        argc,
                        argv,
                        out,
                        err};
    return mode.run(call);
  } catch (const UsageError& e) {
    return usage(e.why());
  }
}

}  // namespace quaverly::cli
