#pragma once
// Keeps the window's recovery copy on the desktop's clock: after a change,
// the copy is written once the score has stood for a few seconds without
// being written (at most one write per interval), on a thread of its own so
// that typing never waits for the disk. A write that fails (a full disk, a
// folder gone) is tried again each interval for as long as the score stays
// unsaved, whether or not it changes again. A score as in its file (saved,
// opened, New) has its copy removed at once.
#include <QObject>
#include <QTimer>
#include <chrono>
#include <future>
#include <memory>
#include <string>

#include "application/files/score_recovery.h"
#include "model/controls/signal.h"

namespace quaverly::ui {

class RecoveryTimer : public QObject {
 public:
  RecoveryTimer(MainWindow& form, ScoreRecovery& recovery, std::chrono::milliseconds interval);
  ~RecoveryTimer() override;

  // Waits for a copy being written, if any.
  void finishWriting();
  bool writing() const { return pending_.valid(); }
  // Why the last write that ended failed; empty when it succeeded or none ended yet.
  const std::string& lastError() const { return lastError_; }

 private:
  void historyChanged();
  void writeDue();
  // Takes the outcome of the write that ended.
  void writeEnded(std::string error);

  MainWindow& form_;
  ScoreRecovery& recovery_;
  QTimer timer_;
  std::future<std::string> pending_;
  // The copy being written, then, when its write failed, the copy to try again.
  // Shared with the writing thread, which reads it while this one may drop it.
  std::shared_ptr<const ScoreRecovery::Copy> copy_;
  std::string lastError_;
  Connection changed_;
};

}  // namespace quaverly::ui
