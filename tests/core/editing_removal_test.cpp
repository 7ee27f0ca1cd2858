#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "application/editing/note_removal.h"
#include "editing_fixture.h"
#include "model/number_text.h"

namespace quaverly::testing {
namespace {

// Clef, "C 4", "D 4", "E 4", "F 4": each note with its own width, picture and attack.
class Removal : public EditingFixture {
 protected:
  void SetUp() override {
    EditingFixture::SetUp();
    const int widths[] = {727, 547, 412, 500};
    const char* notes[] = {"C 4", "D 4", "E 4", "F 4"};
    for (int i = 0; i < 4; ++i) {
      form->entry.noteWidth = widths[i];
      type(form->defaultAttackBox, std::string("attack of ") + notes[i]);
      put(notes[i]);
    }
  }
  // A column as it moves: name, picture, attack and width.
  struct Column {
    std::string name;
    Picture picture;
    std::string attack;
    int width;
    friend bool operator==(const Column&, const Column&) = default;
  };
  std::vector<Column> columns() {
    std::vector<Column> out;
    const Grid& g = grid(1);
    for (int c = 0; c < g.Cols(); ++c)
      out.push_back({g.textAt(kRowName, c), g.pictureAt(kRowPicture, c), g.textAt(kRowAttack, c), g.ColWidth(c)});
    return out;
  }
  std::vector<Column> pick(const std::vector<Column>& from, std::vector<int> cols) {
    std::vector<Column> out;
    for (int c : cols) out.push_back(from[static_cast<std::size_t>(c)]);
    return out;
  }
};

TEST_F(Removal, RemovesTheCurrentColumnOrADraggedRange) {
  const std::vector<Column> full = columns();
  ASSERT_EQ(full[2].name, "D 4");
  ASSERT_EQ(full[2].attack, "attack of D 4");
  struct Case {
    int col, colSel;
    std::vector<int> left;  // the original columns that stay, in order
    int current;
  };
  const Case cases[] = {
      {2, 2, {0, 1, 3, 4}, 3},  // one note
      {3, 2, {0, 1, 4}, 2},     // dragged right to left
      {2, 3, {0, 1, 4}, 2},     // dragged left to right
      {4, 4, {0, 1, 2, 3}, 3},  // the last note: nothing moves
      {1, 4, {0}, 0},           // every note
      {0, 0, {0, 1, 2, 3, 4}, 0},  // the Clef
      {0, 2, {0, 1, 2, 3, 4}, 0},  // a drag that starts on the Clef
      {3, 0, {0, 1, 2, 3, 4}, 3},  // a drag that ends on it
  };
  for (const Case& c : cases) {
    SetUp();
    if (c.col == c.colSel)
      click(c.col);
    else
      grid(1).userDrag(kRowName, c.col, c.colSel);
    form->removeSelection();
    const std::string which = std::to_string(c.col) + ".." + std::to_string(c.colSel);
    EXPECT_EQ(columns(), pick(full, c.left)) << which;
    EXPECT_EQ(grid(1).Cols(), static_cast<int>(c.left.size())) << which;
    EXPECT_EQ(grid(1).Col(), c.current) << which;
    const bool removed = c.left.size() < full.size();
    EXPECT_EQ(grid(1).ColSel(), removed ? c.current : c.colSel) << which;
  }
}

TEST_F(Removal, TheOnlyNoteLeavesTheClefAlone) {
  form->newScore();
  put("A 1");
  form->removeSelection();  // the note just put is the current column
  EXPECT_EQ(names(1), std::vector<std::string>{"Clef"});
  EXPECT_EQ(grid(1).Col(), 0);
  form->removeSelection();  // only the Clef: nothing
  EXPECT_EQ(names(1), std::vector<std::string>{"Clef"});
}

TEST_F(Removal, MarkerColoursStayAtTheirPositions) {
  click(1);
  click(2);  // column 1 white, column 2 highlighted
  form->removeSelection();
  EXPECT_EQ(names(1), (std::vector<std::string>{"Clef", "C 4", "E 4", "F 4"}));
  EXPECT_EQ(form->selCol, 2);
  EXPECT_EQ(marker(1), kWhite);
  EXPECT_EQ(marker(2), kHighlight);  // now on "E 4"
  EXPECT_EQ(marker(3), kNeverSelected);
  EXPECT_EQ(form->selectedNoteName.Caption(), "D 4");  // the panel is not refreshed

  // The selected last column goes with its marker; the next click skips it.
  click(3);
  form->removeSelection();
  ASSERT_EQ(grid(1).Cols(), 3);
  EXPECT_EQ(form->selCol, 3);
  put("G 4");  // the freed place comes back without the highlight
  EXPECT_EQ(marker(3), kNeverSelected);
  click(1);
  EXPECT_EQ(marker(1), kHighlight);
  EXPECT_EQ(marker(2), kWhite);
  EXPECT_EQ(marker(3), kWhite);
}

TEST_F(Removal, DeleteKeyInAnyGridRemovesFromTheSelectedTrack) {
  form->addTrack();
  put("A 1", 2);
  click(2);
  for (int key : {8, 45, 68}) grid(2).userKeyDown(key, 0);  // Backspace, Insert, "D": not ours
  EXPECT_EQ(grid(1).Cols(), 5);
  grid(2).userKeyDown(46, 1);  // Delete, with Shift: the shift state does not matter
  EXPECT_EQ(names(1), (std::vector<std::string>{"Clef", "C 4", "E 4", "F 4"}));
  EXPECT_EQ(names(2), (std::vector<std::string>{"Clef", "A 1"}));
}

TEST(RemovalOfARange, OneMoveForAThousandColumnsOfAHundredThousand) {
  Grid grid{"trackGrids(1)"};
  grid.setCols(100000);
  grid.setTextAt(kRowName, 0, "Clef");
  for (int c = 1; c < grid.Cols(); ++c) grid.setTextAt(kRowName, c, numberText(c));
  int cellChanges = 0, colsChanges = 0;
  Connection cellListener = grid.cellsChanged.connect([&](int, int, int, int) { ++cellChanges; });
  Connection colsListener = grid.colsChanged.connect([&](int, int) { ++colsChanges; });

  grid.userDrag(kRowName, 50999, 50000);
  EXPECT_EQ(removeSelectedColumns(grid), 1000);
  EXPECT_EQ(grid.Cols(), 99000);
  EXPECT_EQ(grid.textAt(kRowName, 49999), "49999");
  EXPECT_EQ(grid.textAt(kRowName, 50000), "51000");
  EXPECT_EQ(grid.textAt(kRowName, 98999), "99999");
  EXPECT_EQ(grid.Col(), 98999);
  // Views repaint once for the move and once for the count, not per column.
  EXPECT_EQ(cellChanges, 1);
  EXPECT_EQ(colsChanges, 1);
}

}  // namespace
}  // namespace quaverly::testing
