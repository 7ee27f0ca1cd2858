// The saved score text made ready for Csound: what Csound reads for each
// line that Save writes.
#include <gtest/gtest.h>

#include <string>

#include "csound/playable_score.h"

namespace quaverly::csound {
namespace {

// One saved score line, checked against the text Csound is given for it.
struct LineCase {
  const char* what;
  // A single line as Save writes it, with column padding, a tab before the Other text and a CRLF
  // ending.
  std::string saved;
  // The time to play from, which is taken off each kept note's start.
  double from;
  std::string played;  // empty: the line is left out
};

class PlayableLine : public ::testing::TestWithParam<LineCase> {};

TEST_P(PlayableLine, IsWhatCsoundReads) {
  // Only the text is compared here; the counts and end are checked below.
  EXPECT_EQ(playableScore(GetParam().saved, GetParam().from).text, GetParam().played);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, PlayableLine,
    ::testing::Values(
        LineCase{"as_saved", "i1        0  1  70    440    0  0\t\r\n", 0, "i1 0 1 70 440 0 0\t\n"},
        LineCase{"other_text_as_p8_on", "i12        .5  0.25  70    523.25113  0.1  0.2\t3 4 ; said\r\n", 0,
                 "i12 .5 0.25 70 523.25113 0.1 0.2\t3 4 ; said\n"},
        LineCase{"words_for_amplitude_attack_release", "i1        0  1  loud    440    soon  late\t\r\n", 0,
                 "i1 0 1 70 440 0 0\t\n"},
        LineCase{"csound_carry_marks_are_not_numbers", "i1        0  1  .    440    +  <\t\r\n", 0,
                 "i1 0 1 70 440 0 0\t\n"},
        LineCase{"empty_attack_and_release", "i1        0  1  70    440    \t\r\n", 0, "i1 0 1 70 440 0 0\n"},
        LineCase{"empty_release_before_a_comment", "i1        0  1  70    440    0  \t;x\r\n", 0,
                 "i1 0 1 70 440 0 0 ;x\n"},
        LineCase{"numbers_in_other_forms", "i1        0  1  1e3    440.    .5  2\t\r\n", 0,
                 "i1 0 1 1e3 440. .5 2\t\n"},
        LineCase{"header_and_empty_lines", ";Instrument\tStart\tLength\tAmplitude\tFrequency\tAttack\tRelease\tOther\r\n\r\n",
                 0, ""},
        LineCase{"from_moves_a_later_note_earlier", "i1        2.5  1  70    440    0  0\t\r\n", 1,
                 "i1 1.5 1 70 440 0 0\t\n"},
        LineCase{"from_leaves_out_a_note_before_it", "i1        .5  1  70    440    0  0\t\r\n", 1, ""},
        // The start is written to 15 digits; the time to play from is the sum itself.
        LineCase{"from_a_sum_that_rounds", "i1        .3  1  70    440    0  0\t\r\n", 0.1 + 0.2,
                 "i1 0 1 70 440 0 0\t\n"}),
    [](const auto& info) { return std::string(info.param.what); });

TEST(PlayableScore, CountsTheNotesAndInstrumentsAndFindsTheEnd) {
  // The end is the latest start plus length. The note at 1 lasting 4 gives 5, and the note with a
  // negative length at 3 does not go past it.
  const PlayableScore score = playableScore(
      "i3        0  2  70    440    0  0\t\r\n"
      "i1        1  4  70    440    0  0\t\r\n"
      "i3        2  0.5  70    440    0  0\t\r\n"
      "i7        3  -1  70    440    0  0\t\r\n");
  EXPECT_EQ(score.notes, 4u);
  EXPECT_EQ(score.instruments, (std::set<int>{1, 3, 7}));
  EXPECT_DOUBLE_EQ(score.end, 5.0);
}

}  // namespace
}  // namespace quaverly::csound
