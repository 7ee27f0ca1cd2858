#pragma once
// The text of a grid cell: how it is read (CellText) and how it is kept
// (PackedText, eight bytes per cell).
#include <bit>
#include <cstdint>
#include <cstring>
#include <iosfwd>
#include <string>
#include <string_view>
#include <utility>

namespace quaverly {

// A cell's text as read from a grid: a view that stays good until that cell
// changes or its column moves. It reads like a std::string_view and turns
// into a std::string wherever one is wanted, so `const std::string& t =
// grid.textAt(r, c)` keeps working (as a copy).
class CellText : public std::string_view {
 public:
  constexpr CellText() = default;
  constexpr explicit CellText(std::string_view text) : std::string_view(text) {}
  operator std::string() const { return std::string(data(), size()); }
};

// Registers a text that many cells share (a frequency of the note table, a
// default box text), so that cells holding it point at one copy instead of
// each keeping their own. Registered texts live as long as the program;
// registering a text twice gives the first copy.
const std::string& shareText(std::string_view text);

// A text as a grid keeps it, in eight bytes: up to seven bytes inline, a
// longer text either shared (see shareText) or in a block of its own. The
// value is plain bits, so arrays of it move with memmove; whoever holds one
// frees its block with release() when the text goes.
class PackedText {
 public:
  static constexpr std::size_t kInlineBytes = 7;

  constexpr PackedText() = default;
  // A packed copy of the text; long texts that are shared are not copied.
  static PackedText of(std::string_view text);

  std::string_view view() const {
    if (bits_ & kInlineTag) return {reinterpret_cast<const char*>(&bits_) + 1, (bits_ & 0xFF) >> 1};
    if (bits_ & kSharedTag) return *reinterpret_cast<const std::string*>(bits_ & ~kSharedTag);
    const auto* block = reinterpret_cast<const LongText*>(bits_);
    return {block->chars(), block->size};
  }
  bool empty() const { return bits_ == kEmpty; }
  // Frees the block of a long text that is not shared; the value becomes empty.
  void release();
  // A copy holding its own block, when this one holds one.
  PackedText copy() const;

 private:
  struct LongText {
    std::size_t size;
    const char* chars() const { return reinterpret_cast<const char*>(this + 1); }
    char* chars() { return reinterpret_cast<char*>(this + 1); }
  };
  static_assert(std::endian::native == std::endian::little, "inline texts follow the tag byte in memory");
  static_assert(sizeof(void*) == 8 && alignof(std::string) >= 4 && __STDCPP_DEFAULT_NEW_ALIGNMENT__ >= 4,
                "pointers leave their two low bits free");

  // Low bit set: inline, the length in the rest of the low byte and the
  // bytes after it. Else a pointer: with bit 1 set to a shared std::string,
  // clear to a LongText block.
  static constexpr std::uint64_t kInlineTag = 1;
  static constexpr std::uint64_t kSharedTag = 2;
  static constexpr std::uint64_t kEmpty = kInlineTag;

  std::uint64_t bits_ = kEmpty;
};

// A text of its own in eight bytes, kept as a grid cell keeps it: for a
// description holding many short texts (the notes of a file read) that
// would cost four times as much as std::string. It reads as a string_view.
class CompactText {
 public:
  CompactText() = default;
  CompactText(std::string_view text) : packed_(PackedText::of(text)) {}
  CompactText(const CompactText& other) : packed_(other.packed_.copy()) {}
  CompactText(CompactText&& other) noexcept : packed_(std::exchange(other.packed_, PackedText{})) {}
  CompactText& operator=(CompactText other) noexcept {
    std::swap(packed_, other.packed_);
    return *this;
  }
  CompactText& operator=(std::string_view text) { return *this = CompactText(text); }
  ~CompactText() { packed_.release(); }

  std::string_view view() const { return packed_.view(); }
  operator std::string_view() const { return view(); }
  operator std::string() const { return std::string(view()); }
  std::size_t size() const { return view().size(); }
  bool empty() const { return packed_.empty(); }

  friend bool operator==(const CompactText& a, std::string_view b) { return a.view() == b; }
  friend std::ostream& operator<<(std::ostream& out, const CompactText& text);

 private:
  PackedText packed_;
};

}  // namespace quaverly
