// The grid's columns, kept in chunks, hold the same cells, widths and edges
// as a plain grid of vectors would after any run of changes: columns put in
// and taken out across chunk boundaries, rows kept in place, texts of every
// length.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "model/controls/grid.h"

namespace quaverly {
namespace {

constexpr int kRows = 9;
constexpr int kChunk = ColumnChunks::kChunkColumns;

struct Cell {
  std::string text;
  Picture picture;
  Colour back;
  friend bool operator==(const Cell&, const Cell&) = default;
};

// The grid's documented behaviour over plain vectors.
class ReferenceGrid {
 public:
  int cols() const { return static_cast<int>(widths_.size()); }
  void setCols(int n) {
    cells_.resize(static_cast<std::size_t>(n), std::vector<Cell>(kRows));
    widths_.resize(static_cast<std::size_t>(n), Grid::kDefaultColWidth);
  }
  Cell& cell(int row, int col) { return cells_[static_cast<std::size_t>(col)][static_cast<std::size_t>(row)]; }
  int& width(int col) { return widths_[static_cast<std::size_t>(col)]; }

  void moveColumns(int from, int to, int count, int keepRow) {
    const auto before = cells_;
    const auto widthsBefore = widths_;
    const int first = std::min(from, to), last = std::max(from, to) + count - 1;
    for (int c = first; c <= last; ++c) {
      const bool landed = c >= to && c < to + count;
      const bool left = c >= from && c < from + count;
      if (!landed && !left) continue;  // between two ranges that do not meet: stays
      const int source = c - to + from;
      for (int r = 0; r < kRows; ++r) {
        if (r == keepRow) continue;
        cell(r, c) = landed ? before[static_cast<std::size_t>(source)][static_cast<std::size_t>(r)] : Cell{};
      }
      width(c) = landed ? widthsBefore[static_cast<std::size_t>(source)] : Grid::kDefaultColWidth;
    }
  }

  std::vector<std::int64_t> leftEdges() const {
    std::vector<std::int64_t> edges{0};
    for (int w : widths_) edges.push_back(edges.back() + std::max(w, 0));
    return edges;
  }

 private:
  std::vector<std::vector<Cell>> cells_;  // by column, then row
  std::vector<int> widths_;
};

void expectSame(const Grid& grid, ReferenceGrid& ref, std::mt19937& rng, const std::string& step) {
  ASSERT_EQ(grid.Cols(), ref.cols()) << step;
  for (int c = 0; c < ref.cols(); ++c) {
    ASSERT_EQ(grid.ColWidth(c), ref.width(c)) << step << ", column " << c;
    for (int r = 0; r < kRows; ++r) {
      const Cell& want = ref.cell(r, c);
      ASSERT_EQ(grid.textAt(r, c), want.text) << step << ", cell " << r << "," << c;
      ASSERT_EQ(grid.pictureAt(r, c), want.picture) << step << ", cell " << r << "," << c;
      ASSERT_EQ(grid.backColorAt(r, c), want.back) << step << ", cell " << r << "," << c;
    }
  }
  const std::vector<std::int64_t> edges = ref.leftEdges();
  ASSERT_EQ(grid.colLeft(ref.cols()), edges.back()) << step;
  std::uniform_int_distribution<int> anyCol(0, std::max(ref.cols() - 1, 0));
  for (int i = 0; i < 16 && ref.cols() > 0; ++i) {
    const int c = anyCol(rng);
    ASSERT_EQ(grid.colLeft(c), edges[static_cast<std::size_t>(c)]) << step << ", column " << c;
    // Every twip of a column with a width finds that column.
    const std::int64_t span = edges[static_cast<std::size_t>(c) + 1] - edges[static_cast<std::size_t>(c)];
    if (span > 0) {
      ASSERT_EQ(grid.colAtTwips(edges[static_cast<std::size_t>(c)]), c) << step;
      ASSERT_EQ(grid.colAtTwips(edges[static_cast<std::size_t>(c)] + span - 1), c) << step;
    }
  }
  ASSERT_EQ(grid.colAtTwips(edges.back()), -1) << step;
  ASSERT_EQ(grid.colAtTwips(-1), -1) << step;
}

std::string someText(std::mt19937& rng) {
  static const std::vector<std::string> texts = {"", "0", "70", "440", "1/4 R", "261.626", "1046.502",
                                                 "0.5 1 ; vibrato depth and rate", "caf\xC3\xA9 \xE2\x82\xAC",
                                                 std::string("a\0b", 3), "exactly7", "seven77", std::string(300, 'x')};
  std::uniform_int_distribution<std::size_t> pick(0, texts.size() - 1);
  return texts[pick(rng)];
}

TEST(GridColumnsTest, MatchesAPlainGridThroughARandomRunOfChanges) {
  shareText("1046.502");  // as the note table's frequency texts are
  std::mt19937 rng(20240517);
  Grid grid("trackGrids(1)", Grid::Design{});
  ReferenceGrid ref;
  auto chance = [&](int percent) { return std::uniform_int_distribution<int>(0, 99)(rng) < percent; };
  auto below = [&](int n) { return std::uniform_int_distribution<int>(0, std::max(n - 1, 0))(rng); };

  for (int step = 0; step < 1200; ++step) {
    const int n = grid.Cols();
    const int keepRow = chance(50) ? 2 : (chance(30) ? below(kRows) : -1);
    std::string what;
    // Large enough to span several chunks, small enough to compare every cell after each step.
    const int op = n > 5 * kChunk ? 62 : below(100);
    if (op < 25 || n < 2) {
      // One or a few columns grow the grid at the end, or many at once.
      const int add = chance(10) ? 1 + below(3 * kChunk) : 1 + below(3);
      grid.setCols(n + add);
      ref.setCols(n + add);
      what = "grow by " + std::to_string(add);
    } else if (op < 40) {
      // A column put in as note entry does it: the grid grows and the columns from `at` step right.
      const int at = below(n);
      grid.setCols(n + 1);
      ref.setCols(n + 1);
      grid.moveColumns(at, at + 1, n - at, keepRow);
      ref.moveColumns(at, at + 1, n - at, keepRow);
      what = "insert at " + std::to_string(at);
    } else if (op < 55) {
      // Columns taken out as removal does it: the columns behind step left and the grid shrinks.
      const int first = below(n);
      const int count = 1 + below(std::min(n - first, chance(20) ? 2 * kChunk : 4));
      const int behind = n - first - count;
      grid.moveColumns(first + count, first, behind, keepRow);
      ref.moveColumns(first + count, first, behind, keepRow);
      grid.setCols(n - count);
      ref.setCols(n - count);
      what = "remove " + std::to_string(count) + " at " + std::to_string(first);
    } else if (op < 62) {
      // Any move, the ranges overlapping or far apart.
      const int count = 1 + below(chance(50) ? 5 : n / 2);
      const int from = below(n - count + 1), to = below(n - count + 1);
      grid.moveColumns(from, to, count, keepRow);
      ref.moveColumns(from, to, count, keepRow);
      what = "move " + std::to_string(count) + " from " + std::to_string(from) + " to " + std::to_string(to);
    } else if (op < 66) {
      const int cols = below(n);
      grid.setCols(cols);
      ref.setCols(cols);
      what = "shrink to " + std::to_string(cols);
    } else {
      // A handful of cells changed.
      for (int i = 0; i < 8; ++i) {
        const int r = below(kRows), c = below(n);
        switch (below(4)) {
          case 0: {
            const std::string text = someText(rng);
            grid.setTextAt(r, c, text);
            ref.cell(r, c).text = text;
            break;
          }
          case 1: {
            const Picture p = chance(20) ? Picture{} : staffNotePicture(1 + below(6), 1 + below(88));
            grid.setPictureAt(r, c, p);
            ref.cell(r, c).picture = p;
            break;
          }
          case 2: {
            const Colour back = chance(30) ? Colour{} : (chance(50) ? Colour::white() : Colour::activeTitleBar());
            grid.setBackColorAt(r, c, back);
            ref.cell(r, c).back = back;
            break;
          }
          default: {
            const int w = chance(10) ? -below(500) : below(2000);
            grid.setColWidth(c, w);
            ref.width(c) = w;
          }
        }
      }
      what = "cells";
    }
    expectSame(grid, ref, rng, "step " + std::to_string(step) + " (" + what + ")");
    if (::testing::Test::HasFatalFailure()) return;
  }
}

// Single changes at the places where chunks meet, each on a grid of three
// full chunks with a text in every cell and a marker colour every 100 columns.
struct BoundaryCase {
  const char* what;
  int from, to, count;  // a moveColumns on the grid grown by `grow` columns
  int grow;
  int shrink;           // columns dropped from the end afterwards
};

class GridBoundaryTest : public ::testing::TestWithParam<BoundaryCase> {};

TEST_P(GridBoundaryTest, KeepsEveryCellWhereAPlainGridHasIt) {
  const BoundaryCase& c = GetParam();
  std::mt19937 rng(7);
  Grid grid("trackGrids(1)", Grid::Design{});
  ReferenceGrid ref;
  const int n = 3 * kChunk;
  grid.setCols(n);
  ref.setCols(n);
  for (int col = 0; col < n; ++col) {
    const std::string text = "c" + std::to_string(col);
    grid.setTextAt(0, col, text);
    ref.cell(0, col).text = text;
    grid.setTextAt(8, col, text + " long enough to need a block");
    ref.cell(8, col).text = text + " long enough to need a block";
    grid.setColWidth(col, 100 + col % 7);
    ref.width(col) = 100 + col % 7;
    if (col % 100 == 0) {
      grid.setBackColorAt(2, col, Colour::white());
      ref.cell(2, col).back = Colour::white();
    }
  }
  grid.setCols(n + c.grow);
  ref.setCols(n + c.grow);
  grid.moveColumns(c.from, c.to, c.count, 2);
  ref.moveColumns(c.from, c.to, c.count, 2);
  grid.setCols(n + c.grow - c.shrink);
  ref.setCols(n + c.grow - c.shrink);
  expectSame(grid, ref, rng, c.what);
}

INSTANTIATE_TEST_SUITE_P(
    ChunkEdges, GridBoundaryTest,
    ::testing::Values(BoundaryCase{"insert at column 1", 1, 2, 3 * kChunk - 1, 1, 0},
                      BoundaryCase{"insert at the last column of a chunk", kChunk - 1, kChunk, 2 * kChunk + 1, 1, 0},
                      BoundaryCase{"insert at the first column of a chunk", kChunk, kChunk + 1, 2 * kChunk, 1, 0},
                      BoundaryCase{"insert after the last column", 0, 0, 0, 1, 0},
                      BoundaryCase{"remove the first column", 1, 0, 3 * kChunk - 1, 0, 1},
                      BoundaryCase{"remove across a chunk edge", kChunk + 5, kChunk - 5, 2 * kChunk - 5, 0, 10},
                      BoundaryCase{"remove a whole chunk and more", 2 * kChunk + 3, 3, kChunk - 3, 0, 2 * kChunk},
                      BoundaryCase{"move a block far right", 10, 2 * kChunk, 300, 0, 0},
                      BoundaryCase{"move a block far left", 2 * kChunk, 10, 300, 0, 0}),
    [](const ::testing::TestParamInfo<BoundaryCase>& info) {
      std::string name = info.param.what;
      std::replace(name.begin(), name.end(), ' ', '_');
      return name;
    });

TEST(GridColumnsTest, TextsOfEveryLengthReadBackAsWritten) {
  Grid grid("trackGrids(1)", Grid::Design{});
  grid.setCols(40);
  std::vector<std::string> written;
  for (int len = 0; len < 40; ++len) {
    std::string text;
    for (int i = 0; i < len; ++i) text += static_cast<char>(i % 2 ? '\0' + i : 'a' + i % 26);
    written.push_back(text);
    grid.setTextAt(3, len, text);
  }
  for (int len = 0; len < 40; ++len) EXPECT_EQ(grid.textAt(3, len), written[static_cast<std::size_t>(len)]) << len;
  // A text set from another cell's text, and from its own, stays whole.
  grid.setTextAt(4, 0, grid.textAt(3, 30));
  grid.setTextAt(3, 30, grid.textAt(3, 30).substr(2));
  grid.setTextAt(3, 5, grid.textAt(3, 5).substr(1));
  EXPECT_EQ(grid.textAt(4, 0), written[30]);
  EXPECT_EQ(grid.textAt(3, 30), written[30].substr(2));
  EXPECT_EQ(grid.textAt(3, 5), written[5].substr(1));
}

}  // namespace
}  // namespace quaverly
