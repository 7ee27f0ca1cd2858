#pragma once
// Ties a connection to a core Signal to the life of a Qt object: when the
// object is destroyed, or detach() is called, the slot is disconnected.
#include <QObject>
#include <functional>
#include <utility>

#include "core/controls/signal.h"

namespace quaverly::ui {

class SignalLink : public QObject {
 public:
  SignalLink(QObject* owner, std::function<void()> disconnect)
      : QObject(owner), disconnect_(std::move(disconnect)) {}
  ~SignalLink() override { detach(); }
  void detach() {
    if (disconnect_) std::exchange(disconnect_, nullptr)();
  }

 private:
  std::function<void()> disconnect_;
};

// Connects fn to signal for as long as owner lives.
template <typename... Args, typename Fn>
SignalLink* link(QObject* owner, Signal<Args...>& signal, Fn&& fn) {
  const int id = signal.connect(std::forward<Fn>(fn));
  return new SignalLink(owner, [&signal, id] { signal.disconnect(id); });
}

// Disconnects every link owned by owner now, for a model about to be destroyed
// while its view still waits for deletion.
inline void unlinkAll(QObject* owner) {
  for (QObject* child : owner->children())
    if (auto* l = dynamic_cast<SignalLink*>(child)) l->detach();
}

}  // namespace quaverly::ui
