#pragma once
// Recovery copies of the score, one per running editor, in the user's state
// folder. Each running editor holds a lock on a file of its own there for as
// long as it runs; the system lets a lock go when its process ends in any
// way (a crash, a kill, a power cut), so a copy whose lock is free was left
// by an editor that did not end normally, and a copy whose lock is held
// belongs to an editor still running, whose copy is not to be touched.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace quaverly {

// $XDG_STATE_HOME/quaverly, else ~/.local/state/quaverly; empty when neither
// the variable nor a home folder is known.
std::string recoveryFolder();

// A copy left by an editor that no longer runs.
struct RecoveryCopy {
  std::string instance;      // which editor left it
  std::string originalFile;  // the score's file then; empty when it had none
  std::string scoreText;     // the text Save would have written
  std::int64_t writtenAt = 0;  // seconds since the epoch
};

class RecoveryStore {
 public:
  // Takes this editor's place in the folder (made when missing) with its
  // lock, and removes what editors that ended left there besides their
  // copies: the lock file of one that wrote no copy, a copy it was still
  // writing. When taking the place fails the store keeps nothing and says
  // why in error().
  explicit RecoveryStore(std::string folder);
  // A normal end: this editor's copy and lock file go.
  ~RecoveryStore();
  RecoveryStore(const RecoveryStore&) = delete;
  RecoveryStore& operator=(const RecoveryStore&) = delete;

  bool ok() const { return lock_ >= 0; }
  const std::string& error() const { return error_; }
  const std::string& folder() const { return folder_; }
  // The path of this editor's copy (whether or not it exists).
  std::string copyPath() const;

  // Writes this editor's copy in place of the last one: the folder holds
  // either the old copy or the new one whole. Returns why it failed, or an
  // empty text. Safe to call from another thread than remove() only when
  // the caller keeps them apart.
  std::string keep(const std::string& scoreText, const std::string& originalFile);
  // Removes this editor's copy, when there is one.
  void remove();

  // The copies of editors that no longer run, newest first. Each one found
  // stays locked by this editor until it is discarded or this store ends,
  // so that two editors starting together do not both offer it.
  std::vector<RecoveryCopy> leftBehind();
  // Removes a left copy and its lock file for good.
  void discard(const RecoveryCopy& copy);

 private:
  std::string pathOf(const std::string& instance, const char* suffix) const;
  // Whether the editor of that name still holds its lock.
  bool runs(const std::string& instance) const;
  void removeLeftovers();

  std::string folder_;
  std::string instance_;
  std::string error_;
  int lock_ = -1;
  // Locks this editor holds on left copies it has found, by instance.
  std::map<std::string, int> heldLocks_;
};

}  // namespace quaverly
