/*
 * Plays a score live on a worker thread, one Performance per play, and lets a stop return at once
 * while Csound is still reading the score. play() opens the output, starts perform() on a new
 * thread and keeps the Performance in current_; stop() either joins that thread or, if the score
 * is still being read, parks the Performance in stopped_ to be joined later by joinEnded() or the
 * destructor. The mutex `starting` is what decides between the two: perform() and stop() each take
 * it once, so exactly one of them sees the other's flag. position() reads frames heard from the
 * live sink, or from heard_ once stopped.
 */
#include "csound/player.h"

#include <algorithm>

#include "csound/block_writer.h"
#include "csound/csound_session.h"
#include "csound/score_loading.h"

namespace quaverly::csound {

Player::Player(AudioOutput& output, MessageLog* log, SinkFormat format)
    : output_(output), log_(log), format_(format) {}

Player::~Player() {
  stop();
  // Threads parked while reading their scores are joined here even if still reading, so
  // destruction can wait for that reading to end.
  for (const std::unique_ptr<Performance>& p : stopped_) p->thread.join();
}

bool Player::play(RenderSettings settings, EndHandler onEnd, std::string& whyNot) {
  // Any earlier performance is stopped first, so at most one sink is open at a time.
  stop();
  auto performance = std::make_unique<Performance>();
  performance->sink = output_.open(format_, whyNot);
  if (!performance->sink) return false;
  // The output's rate wins, since the sink was opened at format_ and Csound must produce frames at
  // that rate.
  settings.sampleRate = format_.sampleRate;
  from_ = settings.from;
  heard_ = 0;
  current_ = std::move(performance);
  // The thread gets a reference to the Performance it plays; the unique_ptr keeps that object
  // alive whether it stays in current_ or moves to stopped_.
  current_->thread = std::thread(&Player::perform, this, std::ref(*current_), std::move(settings), std::move(onEnd));
  return true;
}

void Player::stop() {
  joinEnded();
  // With nothing current, only the parked threads that have ended are reaped; heard_ keeps the
  // last value for position().
  if (!current_) return;
  bool performing = false;
  {
    std::lock_guard lock(current_->starting);
    current_->stop = true;
    performing = current_->performing;
  }
  // performing was read under the same lock perform() uses, so true here means perform() is in its
  // block loop and will see stop within a block.
  if (performing) {
    // It ends within a block.
    current_->thread.join();
  } else {
    // Still reading the score: it will not touch the output, and ends by itself.
    stopped_.push_back(std::move(current_));
  }
  // The device is let go between performances.
  Performance& last = performing ? *current_ : *stopped_.back();
  // Frames heard are kept before the sink goes, so position() still answers where playing ended.
  heard_ = last.sink->framesHeard();
  last.sink.reset();
  current_.reset();
}

// Only performances whose ended flag is set are joined, so this never blocks on a thread still
// reading its score.
void Player::joinEnded() {
  std::erase_if(stopped_, [](const std::unique_ptr<Performance>& p) {
    if (!p->ended.load()) return false;
    p->thread.join();
    return true;
  });
}

double Player::position() const {
  // Example: from_ 10, 96000 frames heard at 48000 Hz gives 12 seconds.
  const std::uint64_t heard = current_ && current_->sink ? current_->sink->framesHeard() : heard_;
  return from_ + static_cast<double>(heard) / format_.sampleRate;
}

void Player::perform(Performance& performance, RenderSettings settings, EndHandler onEnd) {
  Ending ending;
  {
    // Reading the score happens before any lock is taken, so stop() can set the flag meanwhile.
    const PlayableScore score = playableScore(settings.score, settings.from);
    CsoundSession session(log_);
    session.keepSoundInHost();
    if (!setCommonOptions(session, settings.sampleRate) || !session.setOption("-n") ||
        !loadScore(session, settings, score) || !session.start()) {
      ending = {Ending::How::Failed, failureText(session)};
    } else {
      bool stopped = false;
      {
        // If stop came first, performing stays false and this thread never touches the sink, which
        // stop() may already have released.
        std::lock_guard lock(performance.starting);
        stopped = performance.stop.load();
        performance.performing = !stopped;
      }
      if (stopped) {
        ending.how = Ending::How::Stopped;
      } else {
        BlockWriter writer(session, format_.channels);
        for (;;) {
          const CsoundSession::Step step = session.perform();
          if (step == CsoundSession::Step::Failed) {
            ending = {Ending::How::Failed, failureText(session)};
            break;
          }
          if (step == CsoundSession::Step::Finished) {
            // Lets the queued tail be heard, unless a stop cuts it short.
            performance.sink->drain(performance.stop);
            break;
          }
          // A false write means stop was seen while waiting on a full queue.
          if (!writer.write(*performance.sink, performance.stop)) break;
        }
        // A stop seen at any exit point is reported as stopped, but a failure keeps its error.
        if (performance.stop.load() && ending.how != Ending::How::Failed) ending.how = Ending::How::Stopped;
      }
    }
  }
  // Ended before the handler hears of it, so that a handler passing word
  // to another thread finds the player no longer playing.
  performance.ended = true;
  if (onEnd) onEnd(ending);
}

}  // namespace quaverly::csound
