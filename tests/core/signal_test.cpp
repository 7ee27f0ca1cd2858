/*
 * Tests for Signal and Connection. They check that slots run in the order they were connected, and
 * that destroying or disconnecting a Connection removes its slot. They also check that slots added
 * or removed during a raise take effect as the tests show, and that a slot may even destroy the
 * Signal while it is being raised.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "model/controls/signal.h"

namespace quaverly {
namespace {

TEST(Signal, SlotsRunInOrderUntilTheirConnectionGoes) {
  Signal<int> signal;
  std::vector<std::string> ran;
  Connection first = signal.connect([&](int v) { ran.push_back("first " + std::to_string(v)); });
  {
    Connection second = signal.connect([&](int v) { ran.push_back("second " + std::to_string(v)); });
    // Both slots are connected here, so this raise runs first and then second. Leaving the block
    // destroys `second`, which drops its slot before the raise of 2.
    signal(1);
  }
  signal(2);
  first.disconnect();
  signal(3);
  EXPECT_EQ(ran, (std::vector<std::string>{"first 1", "second 1", "first 2"}));
  // No slots are left once both Connections are gone, one by going out of scope and one by
  // disconnect().
  EXPECT_TRUE(signal.empty());
}

TEST(Signal, ASlotDisconnectedWhileTheSignalIsRaisedDoesNotRun) {
  Signal<> signal;
  std::vector<std::string> ran;
  Connection later;
  Connection first = signal.connect([&] {
    ran.push_back("first");
    later.disconnect();
  });
  // `later` is connected after `first`, so `first` always runs before it. Because `first`
  // disconnects `later` before its turn, "later" is missing even from the first raise.
  later = signal.connect([&] { ran.push_back("later"); });
  signal();
  signal();
  EXPECT_EQ(ran, (std::vector<std::string>{"first", "first"}));
}

TEST(Signal, ASlotConnectedWhileTheSignalIsRaisedRunsFromTheNextRaise) {
  Signal<> signal;
  int added = 0;
  std::vector<Connection> connections;
  connections.push_back(signal.connect([&] {
    // Many connections at once, so that the slots' storage has to grow.
    for (int i = 0; i < 100; ++i) connections.push_back(signal.connect([&] { ++added; }));
  }));
  signal();
  EXPECT_EQ(added, 0);
  // This keeps the outer connection and the first of the 100 made during the first raise.
  // Destroying the other 99 disconnects them. The second raise runs the kept one once, and the 100
  // it adds wait for a later raise.
  connections.resize(2);
  signal();
  EXPECT_EQ(added, 1);
}

TEST(Signal, ASlotMayDisconnectItselfOrDestroyTheSignal) {
  auto signal = std::make_unique<Signal<>>();
  int runs = 0;
  Connection self;
  self = signal->connect([&] {
    ++runs;
    self.disconnect();
  });
  // This resets the unique_ptr, so the Signal is destroyed while its own raise is still running.
  // `runs` counts one from `self` and one from `after`.
  Connection destroyer = signal->connect([&] { signal.reset(); });
  Connection after = signal->connect([&] { ++runs; });
  (*signal)();
  EXPECT_EQ(runs, 2);  // the slot that followed the destroyer still ran: the raise finishes its list
  EXPECT_EQ(signal, nullptr);
  // Connections outlive their signal harmlessly.
  after.disconnect();
}

}  // namespace
}  // namespace quaverly
