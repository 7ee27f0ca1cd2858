// The built program run as a process on a machine without a display: the
// modes that need no window must not need one, and must answer with exit
// codes, standard error and written bytes that scripts can rely on.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "support/program_run.h"
#include "support/temp_folder.h"

namespace quaverly::testing {
namespace {

using Result = ProgramResult;

// Counts newline characters, so a one-line message with its newline gives 1 and text without a
// newline gives 0.
int lines(const std::string& text) { return static_cast<int>(std::count(text.begin(), text.end(), '\n')); }

// Each test gets its own fresh temporary folder for its inputs and outputs.
class ProgramWithoutDisplay : public ::testing::Test {
 protected:
  TempFolder folder;
};

TEST_F(ProgramWithoutDisplay, ConvertWritesWhatSaveWritesAndPrintsNothing) {
  // again holds the result of converting the program's own output a second time.
  const std::string in = folder.file("in.sco"), out = folder.file("out.sco"), again = folder.file("again.sco");
  // Hand-written: LF line ends, a gap, two instruments, numbers not in the program's form.
  writeBytes(in, "; by hand\ni1 0 1.50 70 440 0 0\ni1 3.5 1 70 445\ni2 0 0.25 60 110 1 2 x ;y\n");
  const Result r = runProgram({"--convert", in, "-o", out});
  EXPECT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, "");
  const std::string written = readBytes(out);
  EXPECT_EQ(written.substr(0, 11), ";Instrument");
  // 1.50 comes out as 1.5, the fields are padded into columns, and the line ends in a tab and
  // CRLF, though the input used bare LF.
  EXPECT_NE(written.find("i1        0  1.5  70    440    0  0\t\r\n"), std::string::npos) << written;

  // What the program wrote it reads back into the same bytes.
  EXPECT_EQ(runProgram({"--convert", out, "-o", again}).code, 0);
  // Converting the output again gives the same bytes, so the written form is a fixed point of
  // convert.
  EXPECT_EQ(readBytes(again), written);
}

TEST_F(ProgramWithoutDisplay, JsonPrintsTheScoreAndFromJsonBuildsItBack) {
  const std::string in = folder.file("in.sco"), json = folder.file("in.json");
  const std::string viaConvert = folder.file("convert.sco"), viaJson = folder.file("json.sco");
  writeBytes(in, "i1 0 1 70 440 0 0 ;x\ni1 2 0.5 70 523.25 0 0\ni3 0 4 1 110\n");
  const Result printed = runProgram({"--json", in});
  EXPECT_EQ(printed.code, 0) << printed.err;
  EXPECT_EQ(printed.err, "");
  // rfind from position 0 checks a prefix: the printed JSON must begin with the tracks array.
  EXPECT_EQ(printed.out.rfind("{\"tracks\": [", 0), 0u) << printed.out;
  EXPECT_NE(printed.out.find("{\"name\": \"1/4 R\", \"note\": 91"), std::string::npos) << printed.out;
  EXPECT_NE(printed.out.find("\"selected\": 1}"), std::string::npos) << printed.out;

  writeBytes(json, printed.out);
  const Result built = runProgram({"--from-json", json, "-o", viaJson});
  EXPECT_EQ(built.code, 0) << built.err;
  EXPECT_EQ(built.out + built.err, "");
  ASSERT_EQ(runProgram({"--convert", in, "-o", viaConvert}).code, 0);
  // Building from the printed JSON must give the same bytes as a direct convert, so the JSON round
  // trip loses nothing that convert keeps.
  EXPECT_EQ(readBytes(viaJson), readBytes(viaConvert));

  // "-" reads the JSON from standard input.
  const std::string viaInput = folder.file("input.sco");
  // printed.out goes in as the process's standard input, which "-" names.
  const Result piped = runProgram({"--from-json", "-", "-o", viaInput}, printed.out);
  EXPECT_EQ(piped.code, 0) << piped.err;
  EXPECT_EQ(readBytes(viaInput), readBytes(viaConvert));
}

// One failing run: the mode, the input text, the output name inside the folder, part of the
// expected message, and whether OUT is made a directory first.
struct Refusal {
  const char* name;
  const char* mode;
  const char* input;  // nullptr: the file does not exist
  const char* outputFile;
  const char* says;
  bool outputIsAFolder = false;
  // Gives each case its own name in the test list and in failure output.
  friend void PrintTo(const Refusal& r, std::ostream* os) { *os << r.name; }
};

// Joins the fixture to the parameters, so each case gets its own folder.
class ProgramRefuses : public ProgramWithoutDisplay, public ::testing::WithParamInterface<Refusal> {};

// The message the window would show, on one line; nothing on standard output;
// a file already at OUT stays as it was.
TEST_P(ProgramRefuses, WithTheMessageOnOneLineAndExitOne) {
  const Refusal& c = GetParam();
  // out may name a file under a subfolder that does not exist, as nowhere/out.sco does.
  const std::string in = folder.file("in"), out = folder.file(c.outputFile);
  if (c.input) writeBytes(in, c.input);
  // OUT is prepared in one of three ways: as a directory, as a file holding "old", or left alone
  // when its parent folder is missing.
  if (c.outputIsAFolder)
    std::filesystem::create_directories(out);
  else if (std::filesystem::exists(std::filesystem::path(out).parent_path()))
    writeBytes(out, "old");
  std::vector<std::string> args{c.mode, in};
  // --json prints to standard output, so only the other modes are given -o.
  if (std::string(c.mode) != "--json") args.insert(args.end(), {"-o", out});
  const Result r = runProgram(args);
  EXPECT_EQ(r.code, 1);
  EXPECT_EQ(r.out, "");
  // The message must take exactly one line.
  EXPECT_EQ(lines(r.err), 1) << r.err;
  EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
  // Each layout must be left as it was: the directory still a directory, "old" still in the file,
  // or no file at all.
  if (c.outputIsAFolder)
    EXPECT_TRUE(std::filesystem::is_directory(out));
  else if (std::filesystem::exists(std::filesystem::path(out).parent_path()))
    EXPECT_EQ(readBytes(out), "old");
  else
    EXPECT_FALSE(std::filesystem::exists(out));
}

INSTANTIATE_TEST_SUITE_P(
    Files, ProgramRefuses,
    ::testing::Values(
        Refusal{"ConvertMissing", "--convert", nullptr, "out.sco", "Could not open"},
        Refusal{"ConvertBadNumber", "--convert", "i1 0 one 70 440 0 0\n", "out.sco", "Line 1"},
        Refusal{"ConvertNoFolderToWriteIn", "--convert", "i1 0 1 70 440 0 0\n", "nowhere/out.sco", "Could not save"},
        Refusal{"ConvertOutputIsAFolder", "--convert", "i1 0 1 70 440 0 0\n", "out.sco", "Could not save", true},
        Refusal{"JsonMissing", "--json", nullptr, "out.sco", "Could not open"},
        Refusal{"JsonBadNumber", "--json", "i1 0 1 70 440 x y\ni1 1 one 70 440 0 0\n", "out.sco", "Line 2"},
        Refusal{"FromJsonMissing", "--from-json", nullptr, "out.sco", "Could not read"},
        Refusal{"FromJsonNotJson", "--from-json", "i1 0 1 70 440\n", "out.sco", "Line 1, column"},
        Refusal{"FromJsonNoNote", "--from-json", R"({"tracks": [{"number": 1, "columns": [{"note": 0}]}]})", "out.sco",
                "tracks[0].columns[0].note: 0 is no note"},
        // The writer's own refusals are reached through cells the JSON fills.
        Refusal{"FromJsonLengthNotANumber", "--from-json",
                R"({"tracks": [{"number": 2, "columns": [{"note": 40, "length": "long"}]}]})", "out.sco",
                "Could not save"},
        Refusal{"FromJsonBackslashEndingOther", "--from-json",
                R"({"tracks": [{"number": 1, "columns": [{"note": 40, "other": "x\\"}]}]})", "out.sco",
                "ends its statement in a backslash"}),
    [](const auto& info) { return std::string(info.param.name); });

// The three calls are a convert without -o, an unknown option and -o without a mode; each exits 2
// and points at --help.
TEST_F(ProgramWithoutDisplay, BadUsageIsExitTwo) {
  for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
           {"--convert", folder.file("in.sco")}, {"--no-such-option"}, {"-o", folder.file("out.sco")}}) {
    const Result r = runProgram(args);
    EXPECT_EQ(r.code, 2) << args.front();
    EXPECT_EQ(r.out, "");
    EXPECT_NE(r.err.find("--help"), std::string::npos) << r.err;
  }
}

// Both exit 0 on a machine without a display; the version line begins with the program name.
TEST_F(ProgramWithoutDisplay, HelpAndVersionNeedNoDisplay) {
  const Result help = runProgram({"--help"});
  EXPECT_EQ(help.code, 0);
  EXPECT_NE(help.out.find("--convert IN -o OUT"), std::string::npos);
  const Result version = runProgram({"--version"});
  EXPECT_EQ(version.code, 0);
  EXPECT_EQ(version.out.rfind("quaverly ", 0), 0u);
}

}  // namespace
}  // namespace quaverly::testing
