#pragma once
// The window's recovery copy: while the score differs from its file, the
// text Save would write is kept in the recovery store, so that a crash or a
// power cut loses at most the last few seconds; and at start, the copy an
// editor left when it did not end normally is offered back.
//
// Nothing here waits on a clock: the desktop's side decides when to keep
// the copy (at most every few seconds, after a change) and may write it on
// another thread; see due() and written().
#include <cstdint>
#include <optional>
#include <string>

#include "filesystem/recovery_store.h"

namespace quaverly {

class MainWindow;

class ScoreRecovery {
 public:
  ScoreRecovery(MainWindow& form, RecoveryStore& store) : form_(form), store_(store) {}

  // A copy to write: the score's text and its file name as they stand now.
  struct Copy {
    std::string scoreText;
    std::string originalFile;
    std::uint64_t revision = 0;
  };
  // The copy to write now; nothing when the score is as in its file, when it
  // has not changed since the last copy, or when Save would refuse it (the
  // last copy then stays as it was).
  std::optional<Copy> due() const;
  // The copy was written (by store().keep) for that revision.
  void written(const Copy& copy) { keptRevision_ = copy.revision; }
  // Writes the copy that is due, here and now; false when one was due and
  // could not be written.
  bool keepNow();
  // When the score is as in its file (saved, opened, New), its copy goes.
  // Returns true when it removed one.
  bool removeWhenClean();

  // At start: offers the newest copy left by an editor that no longer runs,
  // in one message. Restore puts its score on screen with no file name (a
  // step that Undo takes back); Discard deletes it; closing the message
  // keeps it for the next start, as it keeps any older copies.
  void offerLeftCopies();

  RecoveryStore& store() { return store_; }

 private:
  MainWindow& form_;
  RecoveryStore& store_;
  std::optional<std::uint64_t> keptRevision_;
};

}  // namespace quaverly
