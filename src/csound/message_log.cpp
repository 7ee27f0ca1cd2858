/*
 * Appends each line under one lock, handing it to the listener before it is stored, and drops
 * lines from the front until at most mostLines_ remain.
 */
#include "csound/message_log.h"

namespace quaverly::csound {

void MessageLog::add(std::string line) {
  std::lock_guard lock(mutex_);
  if (listener_) listener_(line);
  lines_.push_back(std::move(line));
  while (lines_.size() > mostLines_) lines_.pop_front();
}

std::vector<std::string> MessageLog::lines() const {
  std::lock_guard lock(mutex_);
  // A copy is returned, so the caller reads it outside the lock.
  return {lines_.begin(), lines_.end()};
}

void MessageLog::clear() {
  std::lock_guard lock(mutex_);
  lines_.clear();
}

void MessageLog::setListener(Listener listener) {
  std::lock_guard lock(mutex_);
  listener_ = std::move(listener);
}

}  // namespace quaverly::csound
