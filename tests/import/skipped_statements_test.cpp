/*
 * Checks that sorting a score counts every statement that makes no note under its own kind, so
 * that none of them lands in `others`. Each case gives a score text, the counts it should give and
 * how many notes remain. The loop compares every field of `SkippedStatements` separately, so a
 * failure names both the kind and the case.
 */
#include <gtest/gtest.h>

#include <string>

#include "import_test_support.h"

namespace quaverly::testing {
namespace {

struct SkipCase {
  const char* what;
  std::string score;
  SkippedStatements skipped;
  std::size_t notes;
};

TEST(SkippedStatements, EveryStatementThatIsNoNoteIsCountedByKind) {
  // Builds the expected counts by position, in the order of the fields, so that each case reads as
  // one row. `others` is not set here because the loop checks it against zero directly.
  auto counts = [](int f, int named, int ends, int mutes, int advances, int instrumentEnds) {
    SkippedStatements s;
    s.fTables = f;
    s.namedInstruments = named;
    s.noteEnds = ends;
    s.mutes = mutes;
    s.advances = advances;
    s.instrumentEnds = instrumentEnds;
    return s;
  };
  // The loop case expects three tables from one `f` line that runs three times, so counts are
  // taken after loops are expanded. `f0`, comments and empty lines count as nothing.
  const SkipCase cases[] = {
      {"f-tables", "f1 0 4096 10 1\nf2 0 16 -2 1 2 3\ni1 0 1\n", counts(2, 0, 0, 0, 0, 0), 1},
      {"f0 makes no table", "i1 0 1\nf0 10\n", counts(0, 0, 0, 0, 0, 0), 1},
      {"named instruments", "i \"pad\" 0 1\ni \"pad\" 1 1\ni1 0 1\n", counts(0, 2, 0, 0, 0, 0), 1},
      {"note ends", "i1.1 0 -1\ni-1.1 2 0\n", counts(0, 0, 1, 0, 0, 0), 1},
      {"mute", "q 1 0 1\ni1 0 1\n", counts(0, 0, 0, 1, 0, 0), 1},
      {"advance", "a 0 0 1\ni1 0 1\n", counts(0, 0, 0, 0, 1, 0), 1},
      {"instrument end", "i1 0 -1\nd 1 2\n", counts(0, 0, 0, 0, 0, 1), 1},
      {"a loop of tables counts each", "{ 3 N\nf[$N+1] 0 16 10 1\n}\ni1 0 1\n", counts(3, 0, 0, 0, 0, 0), 1},
      {"comments and empty lines are no statements", "; a comment\n\n/* and\nmore */\ni1 0 1 ; here\n",
       counts(0, 0, 0, 0, 0, 0), 1},
  };
  for (const SkipCase& c : cases) {
    const SortedScore score = sorted(c.score);
    EXPECT_EQ(score.skipped.fTables, c.skipped.fTables) << c.what;
    EXPECT_EQ(score.skipped.namedInstruments, c.skipped.namedInstruments) << c.what;
    EXPECT_EQ(score.skipped.noteEnds, c.skipped.noteEnds) << c.what;
    EXPECT_EQ(score.skipped.mutes, c.skipped.mutes) << c.what;
    EXPECT_EQ(score.skipped.advances, c.skipped.advances) << c.what;
    EXPECT_EQ(score.skipped.instrumentEnds, c.skipped.instrumentEnds) << c.what;
    EXPECT_EQ(score.skipped.others, 0) << c.what;
    EXPECT_EQ(score.notes.size(), c.notes) << c.what;
  }
}

}  // namespace
}  // namespace quaverly::testing
