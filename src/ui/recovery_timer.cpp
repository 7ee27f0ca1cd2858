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
  if (pending_.valid()) writeEnded(pending_.get());
}

void RecoveryTimer::writeEnded(std::string error) {
  lastError_ = std::move(error);
  // A copy that could not be written stays for the next try, as long as the
  // score stays as it was; a change makes a new one.
  if (!lastError_.empty()) return;
  if (copy_) recovery_.written(*copy_);
  copy_.reset();
}

void RecoveryTimer::historyChanged() {
  if (form_.history.isClean()) {
    timer_.stop();
    // The copy being written must not land after it was removed.
    finishWriting();
    copy_.reset();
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
  if (!recovery_.store().ok()) return;  // there is nowhere to write, now or later
  if (!copy_ || copy_->revision != form_.history.revision()) {
    std::optional<ScoreRecovery::Copy> due = recovery_.due();
    if (!due) {
      copy_.reset();
      return;
    }
    copy_ = std::make_shared<const ScoreRecovery::Copy>(std::move(*due));
  }
  RecoveryStore& store = recovery_.store();
  pending_ = std::async(std::launch::async,
                        [&store, copy = copy_] { return store.keep(copy->scoreText, copy->originalFile); });
  // The next tick learns how the write went, and tries again if it failed.
  timer_.start();
}

}  // namespace quaverly::ui
