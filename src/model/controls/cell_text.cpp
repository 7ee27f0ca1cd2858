#include "model/controls/cell_text.h"

#include <atomic>
#include <deque>
#include <mutex>
#include <ostream>
#include <new>
#include <unordered_map>

namespace quaverly {

namespace {

// The shared texts. They are never freed: cells anywhere may point at them.
struct SharedTexts {
  std::mutex mutex;
  std::deque<std::string> texts;  // a deque keeps each text where it is
  std::unordered_map<std::string_view, const std::string*> byText;
  // Lets the many texts that are not shared skip the lock while none is.
  std::atomic<bool> any{false};
};

SharedTexts& sharedTexts() {
  static SharedTexts* shared = new SharedTexts;  // outlives every grid, even static ones
  return *shared;
}

const std::string* findShared(std::string_view text) {
  SharedTexts& s = sharedTexts();
  if (!s.any.load(std::memory_order_acquire)) return nullptr;
  std::lock_guard lock(s.mutex);
  const auto it = s.byText.find(text);
  return it == s.byText.end() ? nullptr : it->second;
}

}  // namespace

const std::string& shareText(std::string_view text) {
  SharedTexts& s = sharedTexts();
  std::lock_guard lock(s.mutex);
  if (const auto it = s.byText.find(text); it != s.byText.end()) return *it->second;
  const std::string& kept = s.texts.emplace_back(text);
  s.byText.emplace(kept, &kept);
  s.any.store(true, std::memory_order_release);
  return kept;
}

PackedText PackedText::of(std::string_view text) {
  PackedText packed;
  if (text.size() <= kInlineBytes) {
    packed.bits_ = (static_cast<std::uint64_t>(text.size()) << 1) | kInlineTag;
    if (!text.empty()) std::memcpy(reinterpret_cast<char*>(&packed.bits_) + 1, text.data(), text.size());
    return packed;
  }
  if (const std::string* shared = findShared(text)) {
    packed.bits_ = reinterpret_cast<std::uint64_t>(shared) | kSharedTag;
    return packed;
  }
  auto* block = static_cast<LongText*>(::operator new(sizeof(LongText) + text.size()));
  block->size = text.size();
  std::memcpy(block->chars(), text.data(), text.size());
  packed.bits_ = reinterpret_cast<std::uint64_t>(block);
  return packed;
}

void PackedText::release() {
  if ((bits_ & (kInlineTag | kSharedTag)) == 0) ::operator delete(reinterpret_cast<LongText*>(bits_));
  bits_ = kEmpty;
}

PackedText PackedText::copy() const {
  if (bits_ & (kInlineTag | kSharedTag)) return *this;
  return of(view());
}

std::ostream& operator<<(std::ostream& out, const CompactText& text) { return out << text.view(); }

}  // namespace quaverly
