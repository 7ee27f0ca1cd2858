#pragma once
// A minimal synchronous event: the core raises it, views and handlers listen.
// connect() hands out a Connection that disconnects its slot when it is
// destroyed, so a listener keeps its connections as members and needs no
// bookkeeping of its own.
#include <deque>
#include <functional>
#include <memory>
#include <utility>

namespace quaverly {

namespace signal_detail {
struct SlotList {
  virtual ~SlotList() = default;
  virtual void disconnect(int id) = 0;
};
}  // namespace signal_detail

// Owns one slot's connection: moving it moves the ownership, destroying it
// (or disconnect()) disconnects the slot. It may outlive its signal.
class [[nodiscard]] Connection {
 public:
  Connection() = default;
  Connection(std::weak_ptr<signal_detail::SlotList> list, int id) : slots_(std::move(list)), id_(id) {}
  Connection(Connection&& other) noexcept : slots_(std::move(other.slots_)), id_(std::exchange(other.id_, 0)) {}
  Connection& operator=(Connection&& other) noexcept {
    if (this != &other) {
      disconnect();
      slots_ = std::move(other.slots_);
      id_ = std::exchange(other.id_, 0);
    }
    return *this;
  }
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;
  ~Connection() { disconnect(); }

  void disconnect() {
    if (auto list = slots_.lock()) list->disconnect(id_);
    slots_.reset();
    id_ = 0;
  }

 private:
  std::weak_ptr<signal_detail::SlotList> slots_;
  int id_ = 0;
};

template <typename... Args>
class Signal {
 public:
  using Slot = std::function<void(Args...)>;

  Signal() = default;
  Signal(const Signal&) = delete;
  Signal& operator=(const Signal&) = delete;

  Connection connect(Slot slot) {
    const int id = slots_->nextId++;
    slots_->entries.push_back({id, true, std::move(slot)});
    return Connection(slots_, id);
  }

  // Slots run in the order they were connected. A slot connected while the
  // signal is being raised first runs at the next raise; a slot disconnected
  // while it is being raised does not run any more, not even in this raise.
  // A slot may destroy the signal itself.
  void operator()(Args... args) const {
    if (slots_->entries.empty()) return;
    const std::shared_ptr<Slots> list = slots_;  // alive until the end, whatever the slots do
    const std::size_t count = list->entries.size();
    ++list->raising;
    for (std::size_t i = 0; i < count; ++i) {
      // A deque keeps its elements in place while slots are appended.
      const Entry& entry = list->entries[i];
      if (entry.connected) entry.fn(args...);
    }
    if (--list->raising == 0) list->sweep();
  }

  bool empty() const {
    for (const Entry& e : slots_->entries)
      if (e.connected) return false;
    return true;
  }

 private:
  struct Entry {
    int id;
    bool connected;
    Slot fn;
  };
  struct Slots : signal_detail::SlotList {
    std::deque<Entry> entries;
    int nextId = 1;
    int raising = 0;  // how many raises are running; entries leave only when none is
    void disconnect(int id) override {
      for (Entry& e : entries)
        if (e.id == id) e.connected = false;
      if (raising == 0) sweep();
    }
    void sweep() {
      std::erase_if(entries, [](const Entry& e) { return !e.connected; });
    }
  };
  std::shared_ptr<Slots> slots_ = std::make_shared<Slots>();
};

}  // namespace quaverly
