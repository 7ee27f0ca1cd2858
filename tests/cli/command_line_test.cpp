// The parser of arguments against a table of modes: which mode runs, with
// what, and the usage it refuses.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "cli/command_line.h"
#include "model/version.h"

namespace quaverly::cli {
namespace {

// What the last mode run was given.
struct Ran {
  // mode is the name record was called with; value, output and files are copied from the ModeCall,
  // with output left empty when -o was not given.
  std::string mode, value, output;
  std::vector<std::string> files;
};
// Cleared by run before each parse, so a refused command line leaves mode empty and the refusal
// tests can check that no mode ran.
Ran ran;

// Shared by every handler in kModes. It copies what the parser handed the mode into ran, appending
// files one by one, and returns a code no other path returns, so the tests can see the mode's
// result reach runCommandLine's caller.
int record(const std::string& mode, const ModeCall& call) {
  ran.mode = mode;
  ran.value = call.value.toStdString();
  // isSet is checked first, so a mode without -o, or a call that left it out, records an empty
  // output.
  ran.output = call.parser.isSet(QStringLiteral("output")) ? call.option(QStringLiteral("output")).toStdString() : "";
  for (const QString& f : call.files) ran.files.push_back(f.toStdString());
  return 7;  // the mode's own exit code reaches the caller
}

// Builds -o/--output with value name OUT anew for each table row that lists it.
QCommandLineOption output() {
  return QCommandLineOption({QStringLiteral("o"), QStringLiteral("output")}, QStringLiteral("out"), QStringLiteral("OUT"));
}

// Two modes share -o, which the parser takes once.
const Mode kModes[] = {
    {QString(), QString(), QStringLiteral("the window"), {}, QStringLiteral("[FILE...]"),
     [](const ModeCall& c) { return record("window", c); }},
    {QStringLiteral("convert"), QStringLiteral("IN"), QStringLiteral("convert it"), {{output(), true}}, QString(),
     [](const ModeCall& c) { return record("convert", c); }},
    {QStringLiteral("json"), QStringLiteral("IN"), QStringLiteral("print it"), {}, QString(),
     [](const ModeCall& c) { return record("json", c); }},
    {QStringLiteral("from-json"), QStringLiteral("IN"), QStringLiteral("build it"), {{output(), true}}, QString(),
     [](const ModeCall& c) { return record("from-json", c); }},
};

// The exit code and what runCommandLine wrote to the two in-memory streams it was given.
struct Outcome {
  int code;
  std::string out, err;
};

// Takes args by value, puts the program name in front as argv[0], and captures both streams in
// memory, so no test writes to the real terminal.
Outcome run(std::vector<std::string> args) {
  ran = {};
  args.insert(args.begin(), "quaverly");
  std::vector<char*> argv;
  // data() gives writable pointers into args' own strings; they stay valid because args is neither
  // resized nor destroyed before runCommandLine returns.
  for (std::string& a : args) argv.push_back(a.data());
  // As in a real main, argv[argc] is null; argc below counts only the strings.
  argv.push_back(nullptr);
  int argc = static_cast<int>(args.size());
  std::ostringstream out, err;
  const int code = runCommandLine(kModes, argc, argv.data(), out, err);
  return {code, out.str(), err.str()};
}

// One accepted command line, without the program name, and what record should have captured for
// it.
struct GoodUsage {
  std::vector<std::string> args;
  Ran expected;
};

// Joins with single spaces and no leading space, e.g. {"a.sco", "b c.sco"} gives "a.sco b c.sco";
// used only to label failures.
std::string joined(const std::vector<std::string>& args) {
  std::string line;
  for (const std::string& a : args) line += (line.empty() ? "" : " ") + a;
  return line;
}
// gtest calls this to name each parameter, so a failing case shows its command line instead of raw
// bytes.
void PrintTo(const GoodUsage& u, std::ostream* os) { *os << "quaverly " << joined(u.args); }

class CommandLineChoosesAMode : public ::testing::TestWithParam<GoodUsage> {};

// Every accepted line must reach exactly one mode, with nothing on standard error and the mode's
// own code as the exit code.
TEST_P(CommandLineChoosesAMode, AndRunsItWithItsArguments) {
  const Outcome r = run(GetParam().args);
  // 7 is what record returns, so this shows that the mode's code, and not one chosen by the
  // parser, came back.
  EXPECT_EQ(r.code, 7);
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(ran.mode, GetParam().expected.mode);
  EXPECT_EQ(ran.value, GetParam().expected.value);
  EXPECT_EQ(ran.output, GetParam().expected.output);
  EXPECT_EQ(ran.files, GetParam().expected.files);
}

// The first four rows are the window mode with loose files; "--" makes "-odd.sco" a file and not
// an option. -o may come before --convert, and --convert=IN counts the same as a separate value.
INSTANTIATE_TEST_SUITE_P(
    Table, CommandLineChoosesAMode,
    ::testing::Values(GoodUsage{{}, {"window", "", "", {}}},
                      GoodUsage{{"song.sco"}, {"window", "", "", {"song.sco"}}},
                      GoodUsage{{"a.sco", "b c.sco"}, {"window", "", "", {"a.sco", "b c.sco"}}},
                      GoodUsage{{"--", "-odd.sco"}, {"window", "", "", {"-odd.sco"}}},
                      GoodUsage{{"--convert", "in.sco", "-o", "out.sco"}, {"convert", "in.sco", "out.sco", {}}},
                      GoodUsage{{"-o", "out.sco", "--convert=in.sco"}, {"convert", "in.sco", "out.sco", {}}},
                      GoodUsage{{"--convert", "in.sco", "--output", "out.sco"}, {"convert", "in.sco", "out.sco", {}}},
                      GoodUsage{{"--json", "in.sco"}, {"json", "in.sco", "", {}}},
                      GoodUsage{{"--from-json", "in.json", "-o", "out.sco"}, {"from-json", "in.json", "out.sco", {}}}));

// One refused command line and a part of the message it must produce.
struct BadUsage {
  std::vector<std::string> args;
  std::string says;  // part of the one line on standard error
};
void PrintTo(const BadUsage& u, std::ostream* os) { *os << "quaverly " << joined(u.args); }

class CommandLineRefuses : public ::testing::TestWithParam<BadUsage> {};

// A refusal exits with kExitUsage, prints nothing on standard output, runs no mode and points the
// user at quaverly --help.
TEST_P(CommandLineRefuses, BadUsageWithExitTwoAndNoModeRun) {
  const Outcome r = run(GetParam().args);
  EXPECT_EQ(r.code, kExitUsage);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(ran.mode, "");
  EXPECT_NE(r.err.find(GetParam().says), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("quaverly --help"), std::string::npos) << r.err;
}

// Covers an unknown option, a missing or empty value, an option or a mode given twice, a stray
// argument, -o on a mode that has no output, two modes at once, and -o with loose files.
INSTANTIATE_TEST_SUITE_P(
    Table, CommandLineRefuses,
    ::testing::Values(BadUsage{{"--nonsense"}, "nonsense"},
                      BadUsage{{"--convert"}, "Missing value"},
                      BadUsage{{"--convert", "in.sco"}, "--convert needs -o/--output OUT"},
                      BadUsage{{"--convert", "", "-o", "out.sco"}, "--convert needs IN"},
                      BadUsage{{"--convert", "in.sco", "-o", ""}, "-o/--output needs OUT"},
                      BadUsage{{"--convert", "in.sco", "-o", "a", "-o", "b"}, "more than once"},
                      BadUsage{{"--convert", "a", "--convert", "b", "-o", "c"}, "more than once"},
                      BadUsage{{"--convert", "in.sco", "-o", "out.sco", "extra"}, "unexpected argument \"extra\""},
                      BadUsage{{"--json", "in.sco", "-o", "out.sco"}, "not an option of --json"},
                      BadUsage{{"--json", "a.sco", "--convert", "b.sco", "-o", "c"}, "cannot be used together"},
                      BadUsage{{"-o", "out.sco", "song.sco"}, "goes only with --convert or --from-json"}));

// Both spellings print the usage on standard output, exit with kExitOk and run no mode. Only the
// two rows that list output() are expected with -o OUT.
TEST(CommandLineHelp, ListsEveryModeAndOptionOnStandardOutput) {
  for (const char* h : {"--help", "-h"}) {
    const Outcome r = run({h});
    EXPECT_EQ(r.code, kExitOk);
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(ran.mode, "");
    for (const char* line : {"quaverly [FILE...]", "quaverly --convert IN -o OUT", "quaverly --json IN",
                             "quaverly --from-json IN -o OUT", "--version", "--output <OUT>"})
      EXPECT_NE(r.out.find(line), std::string::npos) << line << "\n" << r.out;
  }
}

// The whole of standard output is the program name, kVersion and one newline.
TEST(CommandLineHelp, VersionIsOneLine) {
  const Outcome r = run({"--version"});
  EXPECT_EQ(r.code, kExitOk);
  EXPECT_EQ(r.out, std::string("quaverly ") + kVersion + "\n");
  EXPECT_EQ(ran.mode, "");
}

}  // namespace
}  // namespace quaverly::cli
