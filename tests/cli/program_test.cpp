// The built program run as a process on a machine without a display: the
// modes that need no window must not need one, and must answer with exit
// codes, standard error and written bytes that scripts can rely on.
#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "support/temp_folder.h"

namespace quaverly::testing {
namespace {

struct Result {
  int code = -1;
  std::string out, err;
};

// No display of any kind and no platform plugin chosen: a window would fail.
Result runProgram(const std::vector<std::string>& args) {
  QProcess process;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) env.remove(name);
  process.setProcessEnvironment(env);
  QStringList arguments;
  for (const std::string& a : args) arguments << QString::fromStdString(a);
  process.start(QStringLiteral(QUAVERLY_PROGRAM), arguments);
  if (!process.waitForFinished(60000)) {
    process.kill();
    process.waitForFinished();
    ADD_FAILURE() << "the program did not end";
    return {};
  }
  Result r;
  r.code = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
  r.out = process.readAllStandardOutput().toStdString();
  r.err = process.readAllStandardError().toStdString();
  return r;
}

int lines(const std::string& text) { return static_cast<int>(std::count(text.begin(), text.end(), '\n')); }

class ProgramWithoutDisplay : public ::testing::Test {
 protected:
  TempFolder folder;
};

TEST_F(ProgramWithoutDisplay, ConvertWritesWhatSaveWritesAndPrintsNothing) {
  const std::string in = folder.file("in.sco"), out = folder.file("out.sco"), again = folder.file("again.sco");
  // Hand-written: LF line ends, a gap, two instruments, numbers not in the program's form.
  writeBytes(in, "; by hand\ni1 0 1.50 70 440 0 0\ni1 3.5 1 70 445\ni2 0 0.25 60 110 1 2 x ;y\n");
  const Result r = runProgram({"--convert", in, "-o", out});
  EXPECT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, "");
  const std::string written = readBytes(out);
  EXPECT_EQ(written.substr(0, 11), ";Instrument");
  EXPECT_NE(written.find("i1        0  1.5  70    440    0  0\t\r\n"), std::string::npos) << written;

  // What the program wrote it reads back into the same bytes.
  EXPECT_EQ(runProgram({"--convert", out, "-o", again}).code, 0);
  EXPECT_EQ(readBytes(again), written);
}

struct Refusal {
  const char* name;
  const char* input;  // nullptr: the file does not exist
  const char* outputFile;
  const char* says;
  bool outputIsAFolder = false;
  friend void PrintTo(const Refusal& r, std::ostream* os) { *os << r.name; }
};

class ProgramRefuses : public ProgramWithoutDisplay, public ::testing::WithParamInterface<Refusal> {};

TEST_P(ProgramRefuses, WithTheWindowsMessageOnOneLineAndExitOne) {
  const std::string in = folder.file("in.sco"), out = folder.file(GetParam().outputFile);
  if (GetParam().input) writeBytes(in, GetParam().input);
  if (GetParam().outputIsAFolder) std::filesystem::create_directories(out);
  const bool outExisted = std::filesystem::exists(out);
  const Result r = runProgram({"--convert", in, "-o", out});
  EXPECT_EQ(r.code, 1);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(lines(r.err), 1) << r.err;
  EXPECT_NE(r.err.find(GetParam().says), std::string::npos) << r.err;
  EXPECT_EQ(std::filesystem::exists(out), outExisted);
  EXPECT_EQ(std::filesystem::is_directory(out), GetParam().outputIsAFolder);
}

INSTANTIATE_TEST_SUITE_P(
    Files, ProgramRefuses,
    ::testing::Values(Refusal{"Missing", nullptr, "out.sco", "Could not open"},
                      Refusal{"BadNumber", "i1 0 one 70 440 0 0\n", "out.sco", "Line 1"},
                      Refusal{"NoFolderToWriteIn", "i1 0 1 70 440 0 0\n", "nowhere/out.sco", "Could not save"},
                      Refusal{"OutputIsAFolder", "i1 0 1 70 440 0 0\n", "out.sco", "Could not save", true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ProgramWithoutDisplay, BadUsageIsExitTwo) {
  for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
           {"--convert", folder.file("in.sco")}, {"--no-such-option"}, {"-o", folder.file("out.sco")}}) {
    const Result r = runProgram(args);
    EXPECT_EQ(r.code, 2) << args.front();
    EXPECT_EQ(r.out, "");
    EXPECT_NE(r.err.find("--help"), std::string::npos) << r.err;
  }
}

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
