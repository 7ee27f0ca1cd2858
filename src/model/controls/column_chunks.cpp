/*
 * Stores grid columns in chunks of at most kChunkColumns and keeps two Fenwick trees (column
 * counts and width sums per chunk) in step with them. Reads and single-cell writes go through
 * locate, which first tries the cached cursor and then the count tree. Structural changes
 * (insertEmpty, erase, split, joinSmall) either adjust the trees by the change in one chunk or
 * rebuild them with rebuildSums once chunk indices shift, and they clear the cursor. move is built
 * from takeRow, take, erase, put, insertEmpty and putRow, which hand PackedText ownership from
 * slot to slot without copying the text.
 */
#include "model/controls/column_chunks.h"

#include <algorithm>
#include <utility>

namespace quaverly {

namespace {

// Lower bound for a chunk's array capacity: newChunk clamps to [16, kChunkColumns] and
// Chunk::reserve never grows to less than 16.
constexpr int kSmallestCapacity = 16;

template <class T>
std::unique_ptr<T[]> makeArray(int capacity) {
  // The trailing () value-initialises every element (zero widths, empty texts, default pictures
  // and colours), which sets up the "defaults beyond count" rule from the start.
  return std::unique_ptr<T[]>(new T[static_cast<std::size_t>(capacity)]());
}

// Arrays hold plain values (a PackedText is its bits): copying one moves it.
template <class T>
void regrow(std::unique_ptr<T[]>& array, int count, int capacity) {
  // A row array that was never made stays absent; it is made later at whatever capacity the chunk
  // has then.
  if (!array) return;
  auto grown = makeArray<T>(capacity);
  // Only the first `count` values are copied; the places after them keep the defaults the new
  // array was made with.
  std::copy(array.get(), array.get() + count, grown.get());
  array = std::move(grown);
}

// Opens `n` places at `at` in an array of `count` values, filled with `fill`.
template <class T>
void openPlaces(T* array, int count, int at, int n, const T& fill) {
  // The caller must have room for count + n. copy_backward is needed because the target range
  // overlaps the source and lies after it.
  std::copy_backward(array + at, array + count, array + count + n);
  std::fill(array + at, array + at + n, fill);
}

// Closes the `n` places at `at`; the freed places at the end take `fill`.
template <class T>
void closePlaces(T* array, int count, int at, int n, const T& fill) {
  // A forward copy is correct because the target lies before the source. Any text in the closed
  // places must already be released, because the copy overwrites its bits.
  std::copy(array + at + n, array + count, array + at);
  std::fill(array + count - n, array + count, fill);
}

// A negative width adds nothing to sums or edges: counted(-1) is 0, counted(300) is 300.
std::int64_t counted(int width) { return std::max(width, 0); }

}  // namespace

// Values at and beyond `count` are always the defaults, and texts there own nothing.
struct ColumnChunks::Chunk {
  // Each array stays null until a cell of this row in this chunk gets a non-default value.
  struct Row {
    std::unique_ptr<PackedText[]> texts;
    std::unique_ptr<Picture[]> pictures;
    std::unique_ptr<Colour[]> backs;
    bool holdsAnything() const { return texts || pictures || backs; }
  };

  Chunk(int rowCount, int capacity) : capacity(capacity), widths(makeArray<int>(capacity)), rows(static_cast<std::size_t>(rowCount)) {}
  // By the chunk invariant only the first `count` texts can own a block, so only those are
  // released.
  ~Chunk() {
    for (Row& r : rows)
      if (r.texts)
        for (int i = 0; i < count; ++i) r.texts[i].release();
  }

  void reserve(int needed) {
    if (needed <= capacity) return;
    // Doubling, bounded below by 16 and above by kChunkColumns; for example capacity 16 and needed
    // 20 gives max(20, 32, 16) = 32.
    const int grown = std::min(kChunkColumns, std::max({needed, 2 * capacity, kSmallestCapacity}));
    regrow(widths, count, grown);
    for (Row& r : rows) {
      regrow(r.texts, count, grown);
      regrow(r.pictures, count, grown);
      regrow(r.backs, count, grown);
    }
    capacity = grown;
  }

  // Updates only this chunk's count and widthSum; the caller adjusts the trees.
  void openGap(int at, int n, int width) {
    reserve(count + n);
    openPlaces(widths.get(), count, at, n, width);
    for (Row& r : rows) {
      if (r.texts) openPlaces(r.texts.get(), count, at, n, PackedText{});
      if (r.pictures) openPlaces(r.pictures.get(), count, at, n, Picture{});
      if (r.backs) openPlaces(r.backs.get(), count, at, n, Colour{});
    }
    count += n;
    widthSum += n * counted(width);
  }

  void closeGap(int at, int n) {
    // The removed widths are subtracted before the shift overwrites them.
    for (int i = at; i < at + n; ++i) widthSum -= counted(widths[i]);
    closePlaces(widths.get(), count, at, n, 0);
    for (Row& r : rows) {
      if (r.texts) {
        // The closed texts give up their blocks here, before closePlaces copies over their bits.
        for (int i = at; i < at + n; ++i) r.texts[i].release();
        closePlaces(r.texts.get(), count, at, n, PackedText{});
      }
      if (r.pictures) closePlaces(r.pictures.get(), count, at, n, Picture{});
      if (r.backs) closePlaces(r.backs.get(), count, at, n, Colour{});
    }
    count -= n;
  }

  // Moves the columns from `at` to the end of `to`, which has room for them.
  void moveTailTo(int at, Chunk& to) {
    const int n = count - at;
    to.reserve(to.count + n);
    auto moveArray = [&](auto& from, auto& into, auto fill) {
      if (!from) return;
      // A destination array is made only when the source row has one, at to.capacity, which
      // to.reserve has already raised.
      if (!into) into = makeArray<std::remove_reference_t<decltype(from[0])>>(to.capacity);
      std::copy(from.get() + at, from.get() + count, into.get() + to.count);
      std::fill(from.get() + at, from.get() + count, fill);
    };
    for (int i = at; i < count; ++i) widthSum -= counted(widths[i]);
    moveArray(widths, to.widths, 0);
    for (std::size_t r = 0; r < rows.size(); ++r) {
      moveArray(rows[r].texts, to.rows[r].texts, PackedText{});
      moveArray(rows[r].pictures, to.rows[r].pictures, Picture{});
      moveArray(rows[r].backs, to.rows[r].backs, Colour{});
    }
    for (int i = to.count; i < to.count + n; ++i) to.widthSum += counted(to.widths[i]);
    to.count += n;
    // The source keeps columns 0 to at - 1; its places from `at` on now hold defaults.
    count = at;
  }

  int count = 0;
  int capacity;
  std::int64_t widthSum = 0;  // of the widths, a negative one counting as none
  std::unique_ptr<int[]> widths;
  std::vector<Row> rows;
};

ColumnChunks::ColumnChunks(int rows) : rows_(std::max(rows, 0)) {}

ColumnChunks::~ColumnChunks() = default;

// One slot per full chunk plus one, for example 1000 columns gives 1000 / 512 + 1 = 2.
void ColumnChunks::reserve(int cols) { chunks_.reserve(static_cast<std::size_t>(std::max(cols, 0) / kChunkColumns + 1)); }

std::unique_ptr<ColumnChunks::Chunk> ColumnChunks::newChunk(int capacity) const {
  return std::make_unique<Chunk>(rows_, std::clamp(capacity, kSmallestCapacity, kChunkColumns));
}

// The cursor packs the chunk index in the high 32 bits and that chunk's first column in the low
// 32. A cursor hit costs no tree search, and the next-chunk case keeps a left-to-right scan from
// searching again at each chunk boundary.
ColumnChunks::Place ColumnChunks::locate(int col) const {
  const std::uint64_t cursor = cursor_.load(std::memory_order_relaxed);
  if (cursor != kNoCursor) {
    const std::size_t chunk = cursor >> 32;
    const int start = static_cast<int>(cursor & 0xFFFFFFFFu);
    if (chunk < chunks_.size()) {
      const int end = start + chunks_[chunk]->count;
      if (col >= start && col < end) return {chunk, col - start};
      // Reading in column order steps into the next chunk.
      if (col >= end && chunk + 1 < chunks_.size() && col < end + chunks_[chunk + 1]->count) {
        cursor_.store((static_cast<std::uint64_t>(chunk + 1) << 32) | static_cast<std::uint32_t>(end),
                      std::memory_order_relaxed);
        return {chunk + 1, col - end};
      }
    }
  }
  // found.before is the number of columns ahead of chunk found.index; if it gives index 1 and
  // before 512 for col 600, the place is chunk 1, offset 88.
  const FenwickTree::Place found = counts_.firstExceeding(col);
  cursor_.store((static_cast<std::uint64_t>(found.index) << 32) | static_cast<std::uint32_t>(found.before),
                std::memory_order_relaxed);
  return {found.index, col - static_cast<int>(found.before)};
}

ColumnChunks::Place ColumnChunks::insertionPlace(int at) const {
  // Needs at least one chunk; insertEmpty calls it only then.
  if (at < count_) return locate(at);
  return {chunks_.size() - 1, chunks_.back()->count};
}

// Used when chunks are added or removed and the old per-index sums no longer line up. The cursor
// is cleared because its chunk index may now name another chunk.
void ColumnChunks::rebuildSums() {
  std::vector<std::int64_t> counts(chunks_.size()), widths(chunks_.size());
  for (std::size_t i = 0; i < chunks_.size(); ++i) {
    counts[i] = chunks_[i]->count;
    widths[i] = chunks_[i]->widthSum;
  }
  counts_.assign(counts);
  widths_.assign(widths);
  forgetCursor();
}

CellText ColumnChunks::text(int row, int col) const {
  const Place p = locate(col);
  const PackedText* texts = chunks_[p.chunk]->rows[static_cast<std::size_t>(row)].texts.get();
  // A row with no text array reads as empty text.
  return texts ? CellText(texts[p.offset].view()) : CellText();
}

Picture ColumnChunks::picture(int row, int col) const {
  const Place p = locate(col);
  const Picture* pictures = chunks_[p.chunk]->rows[static_cast<std::size_t>(row)].pictures.get();
  return pictures ? pictures[p.offset] : Picture{};
}

Colour ColumnChunks::back(int row, int col) const {
  const Place p = locate(col);
  const Colour* backs = chunks_[p.chunk]->rows[static_cast<std::size_t>(row)].backs.get();
  return backs ? backs[p.offset] : Colour{};
}

int ColumnChunks::width(int col) const {
  const Place p = locate(col);
  return chunks_[p.chunk]->widths[p.offset];
}

bool ColumnChunks::setText(int row, int col, std::string_view text) {
  const Place p = locate(col);
  Chunk& chunk = *chunks_[p.chunk];
  auto& texts = chunk.rows[static_cast<std::size_t>(row)].texts;
  // An empty text in a row with no array changes nothing, so no array is made for it.
  if (!texts) {
    if (text.empty()) return false;
    texts = makeArray<PackedText>(chunk.capacity);
  }
  PackedText& slot = texts[p.offset];
  if (slot.view() == text) return false;
  // Packed before the old text goes: `text` may be a view of it.
  const PackedText packed = PackedText::of(text);
  slot.release();
  slot = packed;
  return true;
}

bool ColumnChunks::setPicture(int row, int col, Picture picture) {
  const Place p = locate(col);
  Chunk& chunk = *chunks_[p.chunk];
  auto& pictures = chunk.rows[static_cast<std::size_t>(row)].pictures;
  if (!pictures) {
    if (picture == Picture{}) return false;
    pictures = makeArray<Picture>(chunk.capacity);
  }
  if (pictures[p.offset] == picture) return false;
  pictures[p.offset] = picture;
  return true;
}

bool ColumnChunks::setBack(int row, int col, Colour back) {
  const Place p = locate(col);
  Chunk& chunk = *chunks_[p.chunk];
  auto& backs = chunk.rows[static_cast<std::size_t>(row)].backs;
  if (!backs) {
    if (back == Colour{}) return false;
    backs = makeArray<Colour>(chunk.capacity);
  }
  if (backs[p.offset] == back) return false;
  backs[p.offset] = back;
  return true;
}

bool ColumnChunks::setWidth(int col, int width) {
  const Place p = locate(col);
  Chunk& chunk = *chunks_[p.chunk];
  int& w = chunk.widths[p.offset];
  if (w == width) return false;
  // Sums use counted values: going from -1 to 100 adds 100 - 0 = 100 to the chunk and to the width
  // tree.
  const std::int64_t delta = counted(width) - counted(w);
  w = width;
  chunk.widthSum += delta;
  widths_.add(p.chunk, delta);
  return true;
}

void ColumnChunks::split(std::size_t chunk, int offset) {
  Chunk& head = *chunks_[chunk];
  // The new chunk is sized for the moved columns, but never below the smallest capacity.
  auto tail = newChunk(head.count - offset);
  head.moveTailTo(offset, *tail);
  chunks_.insert(chunks_.begin() + static_cast<std::ptrdiff_t>(chunk) + 1, std::move(tail));
  rebuildSums();
}

// The cursor is cleared at once because the column starts it holds go stale as soon as columns
// shift. For example, inserting 10 at offset 400 of a full chunk: the full-chunk step below splits
// at 256 and moves p to chunk + 1, offset 144, where 266 columns fit.
void ColumnChunks::insertEmpty(int at, int n, int width) {
  if (n <= 0) return;
  forgetCursor();
  std::size_t index = 0;  // where new chunks go when the columns do not fit the chunk at `at`
  if (!chunks_.empty()) {
    Place p = insertionPlace(at);
    Chunk* chunk = chunks_[p.chunk].get();
    // At either end of a full chunk its neighbour there may have room.
    if (chunk->count + n > kChunkColumns) {
      // Inserting at the very end of a chunk holding 510 columns moves to offset 0 of the next
      // chunk when that chunk has room.
      if (p.offset == chunk->count && p.chunk + 1 < chunks_.size() && chunks_[p.chunk + 1]->count + n <= kChunkColumns)
        p = {p.chunk + 1, 0};
      else if (p.offset == 0 && p.chunk > 0 && chunks_[p.chunk - 1]->count + n <= kChunkColumns)
        p = {p.chunk - 1, chunks_[p.chunk - 1]->count};
      chunk = chunks_[p.chunk].get();
    }
    // Only runs of up to 256 columns, strictly inside a chunk, go through the split; longer runs
    // get chunks of their own below.
    if (chunk->count + n > kChunkColumns && n <= kChunkColumns / 2 && p.offset > 0 && p.offset < chunk->count) {
      // A full chunk is cut in two halves; the half holding `at` takes the columns.
      const int half = chunk->count / 2;
      split(p.chunk, half);
      if (p.offset > half) p = {p.chunk + 1, p.offset - half};
      chunk = chunks_[p.chunk].get();
    }
    // Fast path: one chunk changes size, so both trees take a delta at p.chunk and no rebuild is
    // needed.
    if (chunk->count + n <= kChunkColumns) {
      const std::int64_t before = chunk->widthSum;
      chunk->openGap(p.offset, n, width);
      counts_.add(p.chunk, n);
      widths_.add(p.chunk, chunk->widthSum - before);
      count_ += n;
      // The chunks behind now start later.
      forgetCursor();
      return;
    }
    // Many columns: the chunk is cut at `at` and new chunks go in between.
    if (p.offset > 0 && p.offset < chunk->count) split(p.chunk, p.offset);
    // New chunks go before p.chunk when inserting at its start and after it otherwise, which
    // includes inserting at its end.
    index = p.offset == 0 ? p.chunk : p.chunk + 1;
  }
  std::vector<std::unique_ptr<Chunk>> added;
  // The run is cut into full chunks plus a remainder, for example 1200 columns gives 512, 512 and
  // 176.
  for (int left = n; left > 0;) {
    const int m = std::min(left, kChunkColumns);
    auto chunk = newChunk(m);
    chunk->openGap(0, m, width);
    added.push_back(std::move(chunk));
    left -= m;
  }
  chunks_.insert(chunks_.begin() + static_cast<std::ptrdiff_t>(index), std::make_move_iterator(added.begin()),
                 std::make_move_iterator(added.end()));
  count_ += n;
  rebuildSums();
}

void ColumnChunks::erase(int at, int n) {
  // The count is clipped to the columns that exist from `at` on; zero or fewer after clipping does
  // nothing.
  n = std::min(n, count_ - at);
  if (n <= 0) return;
  forgetCursor();
  const Place first = locate(at);
  std::size_t index = first.chunk;
  int offset = first.offset;
  bool chunksGone = false;
  for (int left = n; left > 0;) {
    Chunk& chunk = *chunks_[index];
    const int take = std::min(left, chunk.count - offset);
    if (take == chunk.count) {
      // index is not advanced here, because the next chunk slides into this index.
      chunks_.erase(chunks_.begin() + static_cast<std::ptrdiff_t>(index));
      chunksGone = true;
    } else {
      const std::int64_t before = chunk.widthSum;
      chunk.closeGap(offset, take);
      // Once a chunk has gone, tree indices no longer match the chunks, so per-chunk deltas stop
      // and rebuildSums runs after the loop.
      if (!chunksGone) {
        counts_.add(index, -take);
        widths_.add(index, chunk.widthSum - before);
      }
      ++index;
    }
    left -= take;
    offset = 0;
  }
  count_ -= n;
  forgetCursor();
  if (chunksGone) rebuildSums();
  // The chunks cut at either end of the range may now be small.
  joinSmall(first.chunk + 1);
  joinSmall(first.chunk);
}

void ColumnChunks::joinSmall(std::size_t index) {
  // Chunks holding at least a quarter of kChunkColumns (128) are left alone.
  if (index >= chunks_.size() || chunks_[index]->count >= kChunkColumns / 4) return;
  std::size_t into;
  // The previous neighbour is preferred; with the next one, that one's columns move onto the end
  // of this chunk and `index` then names the chunk to delete.
  if (index > 0 && chunks_[index - 1]->count + chunks_[index]->count <= kChunkColumns)
    into = index - 1;
  else if (index + 1 < chunks_.size() && chunks_[index]->count + chunks_[index + 1]->count <= kChunkColumns)
    into = index++;
  else
    return;
  chunks_[index]->moveTailTo(0, *chunks_[into]);
  chunks_.erase(chunks_.begin() + static_cast<std::ptrdiff_t>(index));
  rebuildSums();
}

std::vector<ColumnChunks::Column> ColumnChunks::take(int at, int n) {
  std::vector<Column> columns(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) {
    const Place p = locate(at + i);
    Chunk& chunk = *chunks_[p.chunk];
    Column& column = columns[static_cast<std::size_t>(i)];
    column.width = chunk.widths[p.offset];
    column.texts.resize(static_cast<std::size_t>(rows_));
    column.pictures.resize(static_cast<std::size_t>(rows_));
    column.backs.resize(static_cast<std::size_t>(rows_));
    for (std::size_t r = 0; r < chunk.rows.size(); ++r) {
      Chunk::Row& row = chunk.rows[r];
      // Swapping takes the text's block out and leaves an empty text, so the erase below frees
      // nothing that the column now owns.
      if (row.texts) std::swap(column.texts[r], row.texts[p.offset]);
      if (row.pictures) column.pictures[r] = row.pictures[p.offset];
      if (row.backs) column.backs[r] = row.backs[p.offset];
    }
  }
  erase(at, n);
  return columns;
}

void ColumnChunks::put(int at, std::vector<Column>& columns) {
  // Width 0 keeps the insert cheap; setWidth then sets each real width and updates the sums.
  insertEmpty(at, static_cast<int>(columns.size()), 0);
  for (std::size_t i = 0; i < columns.size(); ++i) {
    const int col = at + static_cast<int>(i);
    Column& column = columns[i];
    setWidth(col, column.width);
    for (int r = 0; r < rows_; ++r) {
      const auto row = static_cast<std::size_t>(r);
      if (!column.texts[row].empty()) {
        const Place p = locate(col);
        Chunk& chunk = *chunks_[p.chunk];
        auto& texts = chunk.rows[row].texts;
        if (!texts) texts = makeArray<PackedText>(chunk.capacity);
        // The packed value is moved in directly instead of through setText, so a long text is not
        // copied.
        texts[p.offset] = column.texts[row];  // the text changes hands
        column.texts[row] = PackedText{};
      }
      setPicture(r, col, column.pictures[row]);
      setBack(r, col, column.backs[row]);
    }
  }
}

std::vector<ColumnChunks::KeptCell> ColumnChunks::takeRow(int row, int first, int last) {
  std::vector<KeptCell> kept;
  // A row out of range or an empty range takes nothing.
  if (row < 0 || row >= rows_ || first > last) return kept;
  Place p = locate(first);
  for (int col = first; col <= last;) {
    Chunk& chunk = *chunks_[p.chunk];
    // The run handled in this chunk ends at the chunk's end or at `last`, whichever comes first;
    // the next pass starts at offset 0 of the next chunk.
    const int end = std::min(chunk.count, p.offset + (last - col + 1));
    Chunk::Row& cells = chunk.rows[static_cast<std::size_t>(row)];
    // Only chunks where the row holds something need a look.
    if (cells.holdsAnything()) {
      for (int i = p.offset; i < end; ++i) {
        KeptCell cell{col + (i - p.offset), {}, {}, {}};
        if (cells.texts) std::swap(cell.text, cells.texts[i]);
        if (cells.pictures) cell.picture = std::exchange(cells.pictures[i], Picture{});
        if (cells.backs) cell.back = std::exchange(cells.backs[i], Colour{});
        // Only cells holding something are kept, each with its grid column, and every taken place
        // is left at its defaults.
        if (!cell.text.empty() || !cell.picture.empty() || cell.back != Colour{}) kept.push_back(cell);
      }
    }
    col += end - p.offset;
    p = {p.chunk + 1, 0};
  }
  return kept;
}

void ColumnChunks::putRow(int row, std::vector<KeptCell>& cells) {
  for (KeptCell& cell : cells) {
    if (!cell.text.empty()) {
      const Place p = locate(cell.col);
      Chunk& chunk = *chunks_[p.chunk];
      auto& texts = chunk.rows[static_cast<std::size_t>(row)].texts;
      if (!texts) texts = makeArray<PackedText>(chunk.capacity);
      texts[p.offset] = cell.text;  // the text changes hands
      cell.text = PackedText{};
    }
    setPicture(row, cell.col, cell.picture);
    setBack(row, cell.col, cell.back);
  }
}

// For example, from 2, to 5, n 4 (d 3 < 4): erase(6, 3) drops the old columns 6 to 8, and three
// empty columns opened at 2 shift the old 2 to 5 onto 5 to 8. With d >= n, the n columns are taken
// whole, the landing columns are erased, the taken ones are put back there, and empties fill the
// vacated places. keepRow is taken over the whole range first and put back at the same columns
// afterwards.
void ColumnChunks::move(int from, int to, int n, int keepRow, int vacatedWidth) {
  if (n <= 0 || from == to) return;
  const int first = std::min(from, to), last = std::max(from, to) + n - 1;
  std::vector<KeptCell> kept = takeRow(keepRow, first, last);
  if (to > from) {
    const int d = to - from;
    if (d < n) {
      // The last d columns of the landing range are lost; d empty ones open at `from`.
      erase(from + n, d);
      insertEmpty(from, d, vacatedWidth);
    } else {
      std::vector<Column> moving = take(from, n);
      erase(to - n, n);
      put(to - n, moving);
      insertEmpty(from, n, vacatedWidth);
    }
  } else {
    const int d = from - to;
    if (d < n) {
      erase(to, d);
      insertEmpty(to + n, d, vacatedWidth);
    } else {
      std::vector<Column> moving = take(from, n);
      erase(to, n);
      put(to, moving);
      insertEmpty(from, n, vacatedWidth);
    }
  }
  putRow(keepRow, kept);
}

std::int64_t ColumnChunks::leftEdge(int col) const {
  // At or past the end this is the sum of every chunk's widths.
  if (col >= count_) return widths_.prefix(chunks_.size());
  if (col <= 0) return 0;
  const Place p = locate(col);
  // Tree prefix for the chunks ahead of p.chunk, then the widths before p.offset inside it, one at
  // a time.
  std::int64_t sum = widths_.prefix(p.chunk);
  const int* widths = chunks_[p.chunk]->widths.get();
  for (int i = 0; i < p.offset; ++i) sum += counted(widths[i]);
  return sum;
}

int ColumnChunks::columnAt(std::int64_t x) const {
  if (x < 0) return -1;
  // The width tree picks the chunk holding x; a linear walk inside it finds the column.
  const FenwickTree::Place found = widths_.firstExceeding(x);
  if (found.index >= chunks_.size()) return -1;
  const Chunk& chunk = *chunks_[found.index];
  const int start = static_cast<int>(counts_.prefix(found.index));
  std::int64_t edge = found.before;
  for (int i = 0; i < chunk.count; ++i) {
    edge += counted(chunk.widths[i]);
    if (edge > x) return start + i;
  }
  return -1;
}

}  // namespace quaverly
