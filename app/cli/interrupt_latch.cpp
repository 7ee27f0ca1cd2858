/*
 * Installs a handler for SIGINT, SIGTERM and SIGHUP that only records the signal number, and puts
 * the previous handlers back on destruction. The flag and the saved handlers live at file scope,
 * so every latch shares them.
 */
#include "interrupt_latch.h"

#include <array>
#include <csignal>

namespace quaverly::cli {

namespace {

volatile std::sig_atomic_t caught = 0;
constexpr std::array kSignals{SIGINT, SIGTERM, SIGHUP};
std::array<struct sigaction, kSignals.size()> previous{};

extern "C" void latch(int signal) { caught = signal; }

}  // namespace

InterruptLatch::InterruptLatch() {
  caught = 0;
  struct sigaction action {};
  action.sa_handler = latch;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESETHAND;  // the second one is not caught
  for (std::size_t i = 0; i < kSignals.size(); ++i) sigaction(kSignals[i], &action, &previous[i]);
}

InterruptLatch::~InterruptLatch() {
  for (std::size_t i = 0; i < kSignals.size(); ++i) sigaction(kSignals[i], &previous[i], nullptr);
}

bool InterruptLatch::raised() const { return caught != 0; }

// For SIGINT, signal 2, this gives 130.
int InterruptLatch::exitStatus() const { return 128 + caught; }

}  // namespace quaverly::cli
