// Files that are no score, and scores Csound refuses: nothing is read, and
// the reason is Csound's own words where Csound gave them.
#include <gtest/gtest.h>

#include <string>

#include "import/csound_score.h"

namespace quaverly {
namespace {

using namespace std::string_literals;

// `reason` need only appear somewhere in the error.
struct BadCase {
  const char* what;
  std::string bytes;
  std::string reason;  // part of the error
};

// The binary case is built with an explicit length of 9, and the unified case with a `s` literal,
// so the NUL bytes stay in the string. The unclosed expression appears twice to check both the
// fixed prefix and Csound's own words.
TEST(BadInput, NothingIsReadAndTheReasonIsGiven) {
  const BadCase cases[] = {
      {"binary bytes", std::string("i1 0 1\0\x01\x02", 9), "NUL byte, so it is not a score text"},
      {"prose", "hello world\n", "illegal opcode"},
      {"only tables", "f1 0 16 10 1\n", "holds no notes"},
      {"empty", "", "holds no notes"},
      {"an unclosed expression", "i1 0 1 [1/\n", "Csound could not read the score. Csound said:\n"},
      {"an unclosed expression, Csound's words", "i1 0 1 [1/\n", "in [] expression"},
      {"an unmatched brace", "i1 0 1\n}\n", "unmatched } in score"},
      {"a unified file without a score", "<CsoundSynthesizer>\n<CsInstruments>\ninstr 1\nendin\n</CsInstruments>\n"
       "</CsoundSynthesizer>\n", "no <CsScore> section"},
      {"a unified file whose score holds a NUL byte",
       "<CsoundSynthesizer>\n<CsScore>\ni1 0 1\0\n</CsScore>\n</CsoundSynthesizer>\n"s,
       "NUL byte, so it is not a score text"},
      {"a score made by a program", "<CsoundSynthesizer>\n<CsScore bin=\"python3\">\nprint('i1 0 1')\n</CsScore>\n"
       "</CsoundSynthesizer>\n", "\"python3\""},
  };
  // Each case must fail, and its error must contain the expected reason; the case name labels any
  // failure.
  for (const BadCase& c : cases) {
    const CsoundScoreReading reading = readCsoundScore(c.bytes);
    EXPECT_FALSE(reading.ok()) << c.what;
    EXPECT_NE(reading.error.find(c.reason), std::string::npos) << c.what << ": " << reading.error;
  }
}

// Only that a non-empty reason is given is checked, since its wording comes from the system.
TEST(BadInput, AFileThatCannotBeReadSaysWhy) {
  const CsoundScoreReading reading = readCsoundScoreFile("/nonexistent/folder/score.sco");
  EXPECT_FALSE(reading.ok());
  EXPECT_FALSE(reading.error.empty());
}

}  // namespace
}  // namespace quaverly
