// When the columns of a track sound: the start of a column to play from,
// and the column that sounds at a time, to follow the sound.
#include <gtest/gtest.h>

#include "csound/score_timeline.h"
#include "model/track_grid.h"
#include "support/form_fixture.h"

namespace quaverly::csound {
namespace {

class TrackTimelineTest : public quaverly::testing::FormFixture {
 protected:
  // Track 1: Clef, a quarter note (1), a half rest (2), an eighth note (0.5).
  void SetUp() override {
    FormFixture::SetUp();
    form->putColumn(grid(1), 40, 40);
    form->putRest(NoteDuration::Half);  // half rest
    form->chooseNoteType(NoteDuration::Eighth);    // eighth notes
    form->putColumn(grid(1), 44, 44);
  }
};

TEST_F(TrackTimelineTest, AColumnStartsWhereTheLengthsBeforeItAddUpTo) {
  const TrackTimeline timeline(grid(1));
  EXPECT_DOUBLE_EQ(timeline.startOf(0), 0);
  EXPECT_DOUBLE_EQ(timeline.startOf(1), 0);
  EXPECT_DOUBLE_EQ(timeline.startOf(2), 1);
  EXPECT_DOUBLE_EQ(timeline.startOf(3), 3);
  EXPECT_DOUBLE_EQ(timeline.startOf(4), 3.5);  // beyond the last column: the end
}

TEST_F(TrackTimelineTest, TheColumnAtATimeIsTheOneWhoseSpanHoldsIt) {
  const TrackTimeline timeline(grid(1));
  const std::pair<double, int> cases[] = {{-0.1, 0}, {0, 1}, {0.99, 1}, {1, 2}, {2.9, 2},
                                          {3, 3},    {3.49, 3}, {3.5, 0}, {10, 0}};
  for (const auto& [time, column] : cases) EXPECT_EQ(timeline.columnAt(time), column) << "at " << time;
}

TEST_F(TrackTimelineTest, FollowsALengthTypedIntoTheGrid) {
  grid(1).setTextAt(kRowLength, 1, "0.25");
  grid(1).setTextAt(kRowLength, 2, "not a number");
  const TrackTimeline timeline(grid(1));
  EXPECT_DOUBLE_EQ(timeline.startOf(3), 0.25);
  EXPECT_EQ(timeline.columnAt(0.3), 3);
}

TEST_F(TrackTimelineTest, ATrackWithOnlyItsClefHasNothingSounding) {
  form->addTrack();  // Add Track
  const TrackTimeline timeline(grid(2));
  EXPECT_EQ(timeline.columnAt(0), 0);
  EXPECT_DOUBLE_EQ(timeline.startOf(1), 0);
}

}  // namespace
}  // namespace quaverly::csound
