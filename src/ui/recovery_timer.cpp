#include "ui/recovery_timer.h"

#include "application/main_window.h"

namespace quaverly::ui {

RecoveryTimer::RecoveryTimer(MainWindow& form, ScoreRecovery& recovery, std::chrono::milliseconds interval)
    : form_(form), recovery_(recovery) {
  timer_.setSingleShot(true);
  timer_.setInterval(interval);
  connect(&timer_, &QTimer::timeout, this, [this] { writeDue(); });
  changed_ = form_.history.changed.connect([this] { historyChanged(); });
}

RecoveryTimer::~RecoveryTimer() {
  changed_.disconnect();
  finishWriting();
}

void RecoveryTimer::finishWriting() {
  if (pending_.valid()) pending_.get();
}

void RecoveryTimer::historyChanged() {
  if (form_.history.isClean()) {
    timer_.stop();
    // The copy being written must not land after it was removed.
    finishWriting();
    recovery_.removeWhenClean();
    return;
  }
  if (!timer_.isActive()) timer_.start();
}

void RecoveryTimer::writeDue() {
  // One write at a time; the next tick takes what changed meanwhile.
  if (pending_.valid() && pending_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
    timer_.start();
    return;
  }
  finishWriting();
  const std::optional<ScoreRecovery::Copy> copy = recovery_.due();
  if (!copy) return;
  recovery_.written(*copy);
  RecoveryStore& store = recovery_.store();
  pending_ = std::async(std::launch::async,
                        [&store, copy = *copy] { return store.keep(copy.scoreText, copy.originalFile); });
}

}  // namespace quaverly::ui
