/*
 * Tests for adding, selecting and deleting track tabs, each with its own grid, through the
 * FormFixture's form. Track numbers come from lastTrack and nextTrackNumber. Numbers already in
 * use are skipped, and deleted numbers are not handed out again. Deleting asks for confirmation
 * through the message port, whose queued answers the tests set.
 */
#include <gtest/gtest.h>

#include "application/editing/tracks.h"
#include "support/form_fixture.h"

namespace quaverly::testing {
namespace {

using Tracks = FormFixture;

TEST_F(Tracks, AddTrackAppendsATabAndKeepsTheSelectedTrackInFront) {
  form->setEntryMode(EntryMode::Insert);
  form->addTrack();
  EXPECT_EQ(tabs(), (std::vector<std::string>{"Track 1", "Track 2"}));
  EXPECT_EQ(names(2), std::vector<std::string>{"Clef"});
  EXPECT_EQ(grid(2).Col(), 0);
  EXPECT_TRUE(grid(2).Visible());
  EXPECT_EQ(form->lastTrack, 2);
  // Adding a track puts the form back into Append mode and shows face 4 of the entry-mode list on
  // the append button.
  EXPECT_EQ(form->entry.mode, EntryMode::Append);
  EXPECT_EQ(form->appendModeButton.picture(), listPicture(PictureList::EntryModeFaces, 4));
  // Tab indices start at 1: the first tab stays selected, and its grid stays in front.
  EXPECT_EQ(form->trackTabs.SelectedIndex(), 1);
  EXPECT_EQ(form->trackGrids.frontmost(), 1);
  EXPECT_EQ(form->tracks.selectedGrid(), &grid(1));

  selectTab(2);
  EXPECT_EQ(form->trackGrids.frontmost(), 2);
  EXPECT_EQ(form->tracks.selectedGrid(), &grid(2));
  selectTab(2);  // again: nothing but the grid in front
  EXPECT_EQ(form->trackGrids.frontmost(), 2);
}

TEST_F(Tracks, DeleteTrackAsksAndNumbersAreNeverReused) {
  form->addTrack();
  form->addTrack();
  selectTab(2);

  ports.messages.answers = {MessageAnswer::Cancel};
  form->deleteSelectedTrack();
  ASSERT_EQ(ports.messages.shown.size(), 1u);
  EXPECT_EQ(ports.messages.shown[0].text, "Really Delete Track?");
  EXPECT_EQ(ports.messages.shown[0].title, "Delete Track");
  EXPECT_EQ(ports.messages.shown[0].buttons, MessageButtons::OkCancel);
  EXPECT_EQ(ports.messages.shown[0].icon, MessageIcon::None);
  EXPECT_EQ(tabs(), (std::vector<std::string>{"Track 1", "Track 2", "Track 3"}));

  // The Cancel answer was used up by the earlier delete, and this second delete goes ahead.
  form->deleteSelectedTrack();  // OK
  EXPECT_EQ(tabs(), (std::vector<std::string>{"Track 1", "Track 3"}));
  // Grid indices are track numbers, so deleting Track 2 removes grid 2 and leaves grid 3.
  EXPECT_EQ(form->trackGrids.indices(), (std::vector<int>{0, 1, 3}));
  // The tab now at the removed position is selected, and its grid in front.
  EXPECT_EQ(form->trackTabs.SelectedIndex(), 2);
  EXPECT_EQ(form->trackGrids.frontmost(), 3);
  // lastTrack stays at 3 after Track 3 is deleted, so the next new track is 4, not 3 again.
  EXPECT_EQ(form->lastTrack, 3);

  form->deleteSelectedTrack();  // the newest, and last, tab
  EXPECT_EQ(tabs(), std::vector<std::string>{"Track 1"});
  EXPECT_EQ(form->trackGrids.frontmost(), 1);
  form->addTrack();
  EXPECT_EQ(tabs(), (std::vector<std::string>{"Track 1", "Track 4"}));
}

TEST_F(Tracks, ThreeDigitTrackNumbersCountWhole) {
  form->lastTrack = 104;
  form->addTrack();
  form->addTrack();
  ASSERT_EQ(tabs(), (std::vector<std::string>{"Track 1", "Track 105", "Track 106"}));
  selectTab(2);
  // The whole "105" is read from the tab text, so deleting it removes grid 105 and leaves 106.
  EXPECT_EQ(form->tracks.selectedNumber(), 105);
  form->deleteSelectedTrack();
  EXPECT_EQ(form->trackGrids.indices(), (std::vector<int>{0, 1, 106}));
}

TEST_F(Tracks, NoTabLeftIsHarmless) {
  // This removes the fixture's only tab after the one confirmation.
  form->deleteSelectedTrack();
  ASSERT_EQ(form->trackTabs.Count(), 0);
  EXPECT_EQ(form->tracks.selectedGrid(), nullptr);
  EXPECT_EQ(form->tracks.selectedNumber(), 0);
  form->deleteSelectedTrack();  // nothing to delete: no question either
  EXPECT_EQ(ports.messages.shown.size(), 1u);
  // Showing a track with no tab selected leaves the form unchanged.
  form->showSelectedTrack();

  form->addTrack();
  // lastTrack is still 1, so the new tab is Track 2, and it is selected and in front.
  EXPECT_EQ(tabs(), std::vector<std::string>{"Track 2"});
  EXPECT_EQ(form->trackTabs.SelectedIndex(), 1);
  EXPECT_EQ(form->trackGrids.frontmost(), 2);
}

TEST_F(Tracks, NumberInUseTakesTheNextFreeOne) {
  form->addTrack();  // 2
  form->addTrack();  // 3
  // Counting on from 1 finds 2 and 3 in use and takes 4.
  form->lastTrack = 1;     // as a file that names its tracks out of order leaves it
  form->addTrack();
  EXPECT_EQ(tabs().back(), "Track 4");

  form->lastTrack = kHighestTrackNumber - 1;
  form->addTrack();
  EXPECT_EQ(tabs().back(), "Track 32767");
  const auto before = tabs();
  // lastTrack is now 32767, the highest number, so nextTrackNumber has nothing left and no tab is
  // added.
  form->addTrack();  // no number left
  EXPECT_EQ(tabs(), before);
  EXPECT_EQ(form->lastTrack, kHighestTrackNumber);
}

TEST(TrackNumbers, NextFreeNumber) {
  auto inUse = [](int n) { return n == 2 || n == 3 || n == 32767; };
  // The result is the first number above the given one that is not in use, and 0 when none up to
  // 32767 is free. From 1, both 2 and 3 are taken, giving 4. From 32766, the only higher number is
  // 32767, which is in use, giving 0.
  EXPECT_EQ(nextTrackNumber(0, inUse), 1);
  EXPECT_EQ(nextTrackNumber(1, inUse), 4);
  EXPECT_EQ(nextTrackNumber(32765, inUse), 32766);
  EXPECT_EQ(nextTrackNumber(32766, inUse), 0);
  EXPECT_EQ(nextTrackNumber(32767, inUse), 0);
}

}  // namespace
}  // namespace quaverly::testing
