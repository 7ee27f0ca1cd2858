#pragma once
// Keeps the window's recovery copy on the desktop's clock: after a change,
// the copy is written once the score has stood for a few seconds without
// being written (at most one write per interval), on a thread of its own so
// that typing never waits for the disk. A score as in its file (saved,
// opened, New) has its copy removed at once.
#include <QObject>
#include <QTimer>
#include <chrono>
#include <future>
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

 private:
  void historyChanged();
  void writeDue();

  MainWindow& form_;
  ScoreRecovery& recovery_;
  QTimer timer_;
  std::future<std::string> pending_;
  Connection changed_;
};

}  // namespace quaverly::ui
