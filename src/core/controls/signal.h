#pragma once
// A minimal synchronous event: the core raises it, views and handlers listen.
#include <functional>
#include <utility>
#include <vector>

namespace quaverly {

template <typename... Args>
class Signal {
 public:
  using Slot = std::function<void(Args...)>;

  // Returns an id for disconnect().
  int connect(Slot slot) {
    slots_.push_back({nextId_, std::move(slot)});
    return nextId_++;
  }

  void disconnect(int id) {
    for (auto it = slots_.begin(); it != slots_.end(); ++it)
      if (it->id == id) {
        slots_.erase(it);
        return;
      }
  }

  // Slots run in the order they were connected. A slot may connect or
  // disconnect others while it runs; it sees the list as it was at the call.
  void operator()(Args... args) const {
    if (slots_.empty()) return;
    const auto snapshot = slots_;
    for (const auto& s : snapshot) s.fn(args...);
  }

  bool empty() const { return slots_.empty(); }

 private:
  struct Entry {
    int id;
    Slot fn;
  };
  std::vector<Entry> slots_;
  int nextId_ = 1;
};

}  // namespace quaverly
