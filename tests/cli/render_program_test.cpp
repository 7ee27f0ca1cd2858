// --render: a score file rendered by Csound to a WAV file without a window,
// as Export Audio renders the window's score.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sndfile.h>

#include <QProcess>
#include <QThread>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "application/files/windowless_score.h"
#include "csound/render.h"
#include "scoreformat/score_writer.h"
#include "support/program_run.h"
#include "support/temp_folder.h"

namespace quaverly::testing {
namespace {

using ::testing::HasSubstr;

// The header libsndfile filled in, and all the samples as interleaved floats.
struct Wav {
  SF_INFO info{};
  std::vector<float> samples;
};

// If the file cannot be opened, this returns an empty Wav with zeroed info, so checks on a missing
// file fail on their values and do not crash.
Wav readWav(const std::string& path) {
  Wav wav;
  SNDFILE* file = sf_open(path.c_str(), SFM_READ, &wav.info);
  if (file == nullptr) return wav;
  // frames times channels floats, since libsndfile interleaves the channels of each frame.
  wav.samples.resize(static_cast<std::size_t>(wav.info.frames * wav.info.channels));
  // sf_readf_float counts in frames, not in samples, so it fills the whole buffer.
  sf_readf_float(file, wav.samples.data(), wav.info.frames);
  sf_close(file);
  return wav;
}

// Hand-written: LF line ends, a gap, two instruments, a field that is not a number.
constexpr const char* kScore = "; by hand\ni1 0 1.5 8000 440 0 0\ni1 2 1 loud 523.25 0 0.5\ni2 0 1 4000 220\n";

// Each test gets a fresh folder with kScore written to in.sco; out.wav is not created.
class RenderProgram : public ::testing::Test {
 protected:
  TempFolder folder;
  // Declared after folder, so folder is already built when its file() names these paths.
  std::string in = folder.file("in.sco"), out = folder.file("out.wav");
  void SetUp() override { writeBytes(in, kScore); }
};

TEST_F(RenderProgram, WritesWhatExportAudioWritesAndSaysNothing) {
  const ProgramResult r = runProgram({"--render", in, "-o", out});
  EXPECT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(r.out + r.err, "");  // standard error is not a terminal here: no progress

  // The window's way: the score as Open reads it, its text as Save writes it.
  WindowlessScore score;
  // Open's result is expected to be empty here.
  ASSERT_EQ(score.open(in), "");
  const std::string exported = folder.file("exported.wav");
  // Renders the text Save would write to 16-bit PCM at 48000 Hz, the reference the command line's
  // output must match.
  ASSERT_TRUE(csound::renderToWav({scoreText(snapshotOf(score.form().tracks)).value(), std::nullopt, 48000, 0}, exported,
                                  csound::SampleFormat::Pcm16, nullptr)
                  .done());
  const Wav rendered = readWav(out), expected = readWav(exported);
  EXPECT_EQ(rendered.info.format, SF_FORMAT_WAV | SF_FORMAT_PCM_16);
  EXPECT_EQ(rendered.info.samplerate, 48000);
  // 3.5 seconds at 48000 Hz is 168000 frames; the check allows 0.01 s either way.
  EXPECT_NEAR(static_cast<double>(rendered.info.frames) / 48000, 3.5, 0.01);
  // The samples must match exactly, not just closely, so --render and Export Audio produce the
  // same sound.
  EXPECT_EQ(rendered.samples, expected.samples);
}

TEST_F(RenderProgram, TakesTheRateTheBitsAndTheOrchestra) {
  const std::string orchestra = folder.file("mono.orc");
  // nchnls = 1 makes the render mono, which the channel check below sees.
  writeBytes(orchestra, "nchnls = 1\n0dbfs = 1\ninstr 1, 2\n  out poscil(0.2, p5)\nendin\n");
  const ProgramResult r = runProgram({"--render", in, "-o", out, "--rate", "44100", "--bits", "24", "--orchestra", orchestra});
  EXPECT_EQ(r.code, 0) << r.err;
  const Wav wav = readWav(out);
  EXPECT_EQ(wav.info.format, SF_FORMAT_WAV | SF_FORMAT_PCM_24);
  EXPECT_EQ(wav.info.samplerate, 44100);
  EXPECT_EQ(wav.info.channels, 1);
}

TEST_F(RenderProgram, ABrokenOrchestraGivesCsoundsLinesExitOneAndNoFile) {
  const std::string orchestra = folder.file("broken.orc");
  // oscilz is no opcode, so Csound rejects the orchestra before it renders anything.
  writeBytes(orchestra, "instr 1\n  a1 oscilz p4, p5\nendin\n");
  const ProgramResult r = runProgram({"--render", in, "-o", out, "--orchestra", orchestra});
  EXPECT_EQ(r.code, 1);
  EXPECT_EQ(r.out, "");
  EXPECT_THAT(r.err, HasSubstr("Could not render"));
  EXPECT_THAT(r.err, HasSubstr("syntax error"));
  EXPECT_THAT(r.err, HasSubstr("oscilz"));
  EXPECT_FALSE(std::filesystem::exists(out));
  // Only the two inputs are left: no WAV and no temporary file.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 2);  // in.sco, broken.orc
}

// One refused render: extra arguments, the expected exit code and part of the message.
struct BadCall {
  const char* name;
  std::vector<std::string> extra;
  int code;
  const char* says;
  friend void PrintTo(const BadCall& c, std::ostream* os) { *os << c.name; }
};

class RenderProgramRefuses : public RenderProgram, public ::testing::WithParamInterface<BadCall> {};

// Two names change the arguments: MissingScore points IN at a file that is not there, and NoOutput
// cuts the line back to --render IN.
TEST_P(RenderProgramRefuses, WithAMessageAndNoFile) {
  std::vector<std::string> args{"--render", in, "-o", out};
  args.insert(args.end(), GetParam().extra.begin(), GetParam().extra.end());
  if (std::string(GetParam().name) == "MissingScore") args[1] = folder.file("missing.sco");
  if (std::string(GetParam().name) == "NoOutput") args.resize(2);
  const ProgramResult r = runProgram(args);
  EXPECT_EQ(r.code, GetParam().code);
  EXPECT_THAT(r.err, HasSubstr(GetParam().says));
  EXPECT_FALSE(std::filesystem::exists(out));
}

// Option errors exit 2 and file errors exit 1; a rate of 100 gets the same message as a rate that
// is not a number.
INSTANTIATE_TEST_SUITE_P(
    Calls, RenderProgramRefuses,
    ::testing::Values(BadCall{"MissingScore", {}, 1, "Could not open"},
                      BadCall{"MissingOrchestra", {"--orchestra", "/nonexistent/x.orc"}, 1, "Could not read the orchestra"},
                      BadCall{"RateNotANumber", {"--rate", "fast"}, 2, "--rate takes a whole number"},
                      BadCall{"RateTooLow", {"--rate", "100"}, 2, "--rate takes a whole number"},
                      BadCall{"BitsNeither16Nor24", {"--bits", "8"}, 2, "--bits takes 16 or 24"},
                      BadCall{"NoOutput", {}, 2, "--render needs -o"}),
    [](const auto& info) { return std::string(info.param.name); });

// A render stopped by a signal ends as a shell expects (128 + the signal),
// says so, and leaves the folder as it found it: no half-written sound, no
// temporary file, an older file at the output untouched.
struct Interruption {
  // The test name, the signal to send, and whether a file already sits at the output beforehand.
  const char* name;
  int signal;
  bool olderOutput;
};

class RenderProgramInterrupted : public RenderProgram, public ::testing::WithParamInterface<Interruption> {
 protected:
  // Sorted names, so comparisons do not depend on the order the directory lists them in.
  std::vector<std::string> folderEntries() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
      names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }
};

TEST_P(RenderProgramInterrupted, LeavesTheFolderAsItWas) {
  // One note of 100000 seconds, so the render is still running when the signal arrives.
  writeBytes(in, "i1 0 100000 8000 440 0 0\n");  // a day of sound: far longer than the test waits
  const std::string older = "not a sound, but the user's";
  if (GetParam().olderOutput) writeBytes(out, older);
  const std::vector<std::string> before = folderEntries();

  QProcess process;
  // QUAVERLY_PROGRAM is the path to the built program; QProcess runs it without a shell.
  process.start(QStringLiteral(QUAVERLY_PROGRAM),
                {QStringLiteral("--render"), QString::fromStdString(in), QStringLiteral("-o"), QString::fromStdString(out)});
  ASSERT_TRUE(process.waitForStarted());
  // The temporary file beside the output shows that the render has begun.
  for (int i = 0; i < 3000 && folderEntries() == before; ++i) QThread::msleep(10);
  ASSERT_NE(folderEntries(), before) << "the render never began";
  ::kill(static_cast<pid_t>(process.processId()), GetParam().signal);
  ASSERT_TRUE(process.waitForFinished(30000));

  EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
  // A normal exit with 128 plus the signal means the program handled the signal and exited on its
  // own; SIGINT, 2 on Linux, gives 130.
  EXPECT_EQ(process.exitCode(), 128 + GetParam().signal);
  EXPECT_THAT(process.readAllStandardError().toStdString(), HasSubstr("was interrupted. Nothing was written."));
  // The same sorted entries as before the render, so the temporary file is gone and no WAV was
  // left behind.
  EXPECT_EQ(folderEntries(), before);
  if (GetParam().olderOutput) {
    EXPECT_EQ(readBytes(out), older);
  }
}

// CtrlC runs with no older output; Terminate and HangUp each have an older file at the output that
// must survive.
INSTANTIATE_TEST_SUITE_P(Signals, RenderProgramInterrupted,
                         ::testing::Values(Interruption{"CtrlC", SIGINT, false}, Interruption{"Terminate", SIGTERM, true},
                                           Interruption{"HangUp", SIGHUP, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quaverly::testing
