#pragma once
// Ties a connection to a core Signal to the life of a Qt object: the slot is
// disconnected when the object is destroyed.
#include <QObject>
#include <utility>

#include "model/controls/signal.h"

namespace quaverly::ui {

// Holds one connection as a child of its owner.
class SignalLink : public QObject {
 public:
  SignalLink(QObject* owner, Connection connection) : QObject(owner), connection_(std::move(connection)) {}

 private:
  Connection connection_;
};

// Connects fn to signal for as long as owner lives.
template <typename... Args, typename Fn>
void link(QObject* owner, Signal<Args...>& signal, Fn&& fn) {
  new SignalLink(owner, signal.connect(std::forward<Fn>(fn)));
}

}  // namespace quaverly::ui
