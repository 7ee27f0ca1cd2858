// Every shorthand of the score language, expanded by Csound's own sorter and
// read back as notes on one time line.
#include <gtest/gtest.h>

#include <clocale>
#include <string>
#include <vector>

#include "import_test_support.h"

namespace quaverly::testing {
namespace {

// shorthand names the case in failure messages; notes are what the sorter must give back, in its
// order, with times in seconds and the fields after p3 as the texts it wrote.
struct LanguageCase {
  const char* shorthand;
  std::string score;
  std::vector<NoteSeen> notes;
};

class ScoreLanguage : public ::testing::TestWithParam<LanguageCase> {};

// Each case goes through Csound's sorter on its own, and the whole list of notes is compared.
TEST_P(ScoreLanguage, ExpandsAsCsoundPlaysIt) {
  EXPECT_EQ(notesOf(sorted(GetParam().score)), GetParam().notes) << GetParam().shorthand;
}

// Values the sorter computes, from ramps, loops and expressions, come back in C's hexadecimal
// float notation, so the ramp from 100 to 400 gives 0x1.9p+7 for 200 and 0x1.2cp+8 for 300. Values
// taken from the score keep their text. A section starts where the one before ends: 2 for the
// second, then 2 plus 1 for the third, which puts its 0.5 at 3.5.
const LanguageCase kLanguage[] = {
    {"plain notes",
     "i1 0 1 100 440\ni1 1 0.5 200 550\n",
     {{1, 0, 1, {"100", "440"}}, {1, 1, 0.5, {"200", "550"}}}},
    {"carry",
     "i1 0 1 100 440\ni. 2 . . 550\n",
     {{1, 0, 1, {"100", "440"}}, {1, 2, 1, {"100", "550"}}}},
    {"plus: the next start",
     "i1 0 1\ni1 + 2\ni1 + 1\n",
     {{1, 0, 1, {}}, {1, 1, 2, {}}, {1, 3, 1, {}}}},
    {"caret plus: after the previous start",
     "i1 1 1\ni1 ^+2 1\n",
     {{1, 1, 1, {}}, {1, 3, 1, {}}}},
    {"ramp",
     "i1 0 1 100\ni1 1 1 <\ni1 2 1 <\ni1 3 1 400\n",
     {{1, 0, 1, {"100"}}, {1, 1, 1, {"0x1.9p+7"}}, {1, 2, 1, {"0x1.2cp+8"}}, {1, 3, 1, {"400"}}}},
    {"np and pp",
     "i1 0 1 10 20\ni1 1 1 pp5 np4\ni1 2 1 30 40\n",
     {{1, 0, 1, {"10", "20"}}, {1, 1, 1, {"20", "30"}}, {1, 2, 1, {"30", "40"}}}},
    {"tempo",
     "t 0 120\ni1 0 1\ni1 2 2\n",
     {{1, 0, 0.5, {}}, {1, 1, 1, {}}}},
    {"sections follow one another",
     "i1 0 2\ns\ni1 0 1\ns\ni1 0.5 1\n",
     {{1, 0, 2, {}}, {1, 2, 1, {}}, {1, 3.5, 1, {}}}},
    {"a section lengthened by s",
     "i1 0 1\ns 5\ni2 0 1\n",
     {{1, 0, 1, {}}, {2, 5, 1, {}}}},
    {"a section lengthened by f0",
     "i1 0 1\nf0 4\ns\ni2 0 1\n",
     {{1, 0, 1, {}}, {2, 4, 1, {}}}},
    {"a note of a named instrument holds its section open too",
     "i1 0 1\ni \"pad\" 0 3\ns\ni2 0 1\n",
     {{1, 0, 1, {}}, {2, 3, 1, {}}}},
    {"loop",
     "{ 3 N\ni1 [$N*2] 1 [$N+1]\n}\n",
     {{1, 0, 1, {"0x1p+0"}}, {1, 2, 1, {"0x1p+1"}}, {1, 4, 1, {"0x1.8p+1"}}}},
    {"repeat: each a section of its own, counted from 0",
     "r 3 K\ni1 0 1 $K\n",
     {{1, 0, 1, {"0"}}, {1, 1, 1, {"1"}}, {1, 2, 1, {"2"}}}},
    {"macro",
     "#define PITCH #8.09#\ni1 0 1 100 $PITCH\n",
     {{1, 0, 1, {"100", "8.09"}}}},
    {"macro with arguments",
     "#define NOTE(t'p) #i1 $t 1 100 $p#\n$NOTE(0'8.00)\n$NOTE(1'8.02)\n",
     {{1, 0, 1, {"100", "8.00"}}, {1, 1, 1, {"100", "8.02"}}}},
    {"expression",
     "i1 0 1 [2*3] [1/4]\n",
     {{1, 0, 1, {"0x1.8p+2", "0x1p-2"}}}},
    {"b: a later base time",
     "b 2\ni1 0 1\n",
     {{1, 2, 1, {}}}},
    {"notes in any order come out sorted",
     "i1 3 1 3\ni1 1 1 1\ni2 2 1 2\n",
     {{1, 1, 1, {"1"}}, {2, 2, 1, {"2"}}, {1, 3, 1, {"3"}}}},
    {"a held note lasts until its end",
     "i1.1 0 -1 5\ni-1.1 3 0\n",
     {{1.1, 0, 3, {"5"}}}},
    {"a held note lasts until the next note of its number",
     "i1.1 0 -1 5\ni1.1 2 1 6\n",
     {{1.1, 0, 2, {"5"}}, {1.1, 2, 1, {"6"}}}},
    {"a held note never ended lasts until its section ends",
     "i1 0 -1\ni2 1 3\ns\ni2 0 1\n",
     {{1, 0, 4, {}}, {2, 1, 3, {}}, {2, 4, 1, {}}}},
    {"strings stay as they are",
     "i1 0 1 \"a b.wav\" 440\n",
     {{1, 0, 1, {"\"a b.wav\"", "440"}}}},
};

// Runs ExpandsAsCsoundPlaysIt once for each entry of kLanguage.
INSTANTIATE_TEST_SUITE_P(Shorthands, ScoreLanguage, ::testing::ValuesIn(kLanguage));

// The desktop's language may write numbers with a decimal comma; the
// sorter's numbers must not follow it.
TEST(ScoreLanguageLocale, NumbersAreTheSameUnderADecimalCommaLanguage) {
  // The name is copied into a std::string because the text that setlocale returns may be
  // overwritten by a later call.
  const std::string previous = std::setlocale(LC_ALL, nullptr);
  // Machines without the locale skip the test rather than fail it.
  if (!std::setlocale(LC_ALL, "de_DE.UTF-8")) GTEST_SKIP() << "no German locale on this machine";
  const SortedScore score = sorted("t 0 120\ni1 0.5 1.5 0.25 8.09\ns 3\ni1 0 [1/2]\n");
  // The old locale comes back right after sorting, so the tests that follow do not run under the
  // decimal comma.
  std::setlocale(LC_ALL, previous.c_str());
  // The first section runs at 120, which halves 0.5 and 1.5 to 0.25 and 0.75, and s 3 makes it
  // last 1.5 seconds. The second section has no tempo, so [1/2] stays 0.5. The written fields keep
  // their decimal points.
  const std::vector<NoteSeen> expected = {{1, 0.25, 0.75, {"0.25", "8.09"}}, {1, 1.5, 0.5, {}}};
  EXPECT_EQ(notesOf(score), expected);
}

}  // namespace
}  // namespace quaverly::testing
