// quaverly --import IN -o OUT, run as a process without a display.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/program_run.h"
#include "support/temp_folder.h"

namespace quaverly::testing {
namespace {

// Each test gets a fresh TempFolder holding tune.sco, which has an f statement, a tempo statement
// and two i statements, the second using Csound's + and . carries.
class ImportProgram : public ::testing::Test {
 protected:
  void SetUp() override {
    // Runs before each test, so each one starts from the same input.
    writeBytes(in, "f1 0 16 10 1\nt 0 120\ni1 0 2 10000 8.09\ni1 + . . 8.00\n");
  }
  TempFolder folder;
  // Declared after folder, so folder is already built when its file() names these paths.
  const std::string in = folder.file("tune.sco"), out = folder.file("out.sco");
};

TEST_F(ImportProgram, WritesTheImportedScoreAndTheSummaryLine) {
  const ProgramResult r = runProgram({"--import", in, "-o", out});
  EXPECT_EQ(r.code, 0) << r.err;
  // The f statement is the only one counted as skipped: the t statement does not appear in the
  // count.
  EXPECT_EQ(r.err, "2 notes in 1 track; 1 statement skipped (1 f-table)\n");
  const std::string written = readBytes(out);
  // The written score opens with the program's own header comment.
  EXPECT_EQ(written.substr(0, 11), ";Instrument");
  // A second each at 120 a minute, pch 8.09 in hertz.
  EXPECT_NE(written.find("i1        0  1  10000    440"), std::string::npos) << written;
  // By +, the second note starts at beat 2, which is second 1 at 120 beats a minute, and pch 8.00
  // becomes 261.62557 Hz.
  EXPECT_NE(written.find("i1        1  1  10000    261.62557"), std::string::npos) << written;
}

TEST_F(ImportProgram, ThePitchAndAmplitudeFieldsCanBeFixed) {
  struct Case {
    std::vector<std::string> options;
    std::string line;
  };
  // hz keeps 8.09 as written, oct reads it as an octave number, and auto reads it the same way as
  // the default run.
  const Case cases[] = {
      {{"--pitch", "hz"}, "i1        0  1  10000    8.09"},
      {{"--pitch", "oct"}, "i1        0  1  10000    278.46645"},
      {{"--pitch", "auto"}, "i1        0  1  10000    440"},
      {{"--pitch-field", "4", "--pitch", "hz", "--amp-field", "5"}, "i1        0  1  8.09    10000    "},
  };
  // Every case writes the same out, so each check reads only the file from that run.
  for (const Case& c : cases) {
    std::vector<std::string> args = {"--import", in, "-o", out};
    args.insert(args.end(), c.options.begin(), c.options.end());
    const ProgramResult r = runProgram(args);
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_NE(readBytes(out).find(c.line), std::string::npos) << c.options.front() << "\n" << readBytes(out);
  }
}

TEST_F(ImportProgram, BadUsageAndBadFilesWriteNothing) {
  struct Case {
    std::vector<std::string> args;
    int code;
    std::string message;
  };
  const std::string notAScore = folder.file("picture.sco");
  // Starts like a picture file and holds NUL bytes, so it is refused with exit 1 and not as bad
  // usage.
  writeBytes(notAScore, std::string("\x89PNG\0\0", 6));
  const std::string broken = folder.file("broken.sco");
  // A closing brace with no opening one, which Csound's score reader rejects with the message
  // checked below.
  writeBytes(broken, "i1 0 1\n}\n");
  // Exit 2 is for option errors and a missing -o; exit 1 is for files that cannot be read or
  // imported.
  const Case cases[] = {
      {{"--import", in, "-o", out, "--pitch", "cents"}, 2, "--pitch takes auto, hz, pch, oct or midi"},
      {{"--import", in, "-o", out, "--pitch-field", "3"}, 2, "--pitch-field takes a p-field number from 4 on"},
      {{"--import", in, "-o", out, "--amp-field", "x"}, 2, "--amp-field takes a p-field number from 4 on"},
      {{"--import", in}, 2, "--import needs -o/--output OUT"},
      {{"--import", notAScore, "-o", out}, 1, "Could not import \"" + notAScore + "\". The file holds a NUL byte"},
      {{"--import", broken, "-o", out}, 1, "Csound said: unmatched } in score"},
      {{"--import", folder.file("missing.csd"), "-o", out}, 1, "Could not import"},
  };
  for (const Case& c : cases) {
    const ProgramResult r = runProgram(c.args);
    EXPECT_EQ(r.code, c.code) << c.args.back();
    EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
    // A refusal is one line; bad usage adds the pointer to --help, as every mode's does.
    if (c.code == 1) {
      // For file errors the only newline is the last character, so the message is exactly one
      // line.
      EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << "one line: " << r.err;
    }
  }
  // Checked once after every case: none of the refusals, whether usage or file errors, may have
  // created out.
  EXPECT_FALSE(std::filesystem::exists(out));
}

}  // namespace
}  // namespace quaverly::testing
