#include "csound/player.h"

#include "csound/block_writer.h"
#include "csound/csound_session.h"
#include "csound/score_loading.h"

namespace quaverly::csound {

Player::Player(AudioOutput& output, MessageLog* log, SinkFormat format)
    : output_(output), log_(log), format_(format) {}

Player::~Player() { stop(); }

bool Player::play(RenderSettings settings, EndHandler onEnd, std::string& whyNot) {
  stop();
  sink_ = output_.open(format_, whyNot);
  if (!sink_) return false;
  settings.sampleRate = format_.sampleRate;
  from_ = settings.from;
  heard_ = 0;
  stop_ = false;
  playing_ = true;
  thread_ = std::thread(&Player::perform, this, std::move(settings), std::move(onEnd));
  return true;
}

void Player::stop() {
  stop_ = true;
  if (thread_.joinable()) thread_.join();
  // The device is let go between performances.
  if (sink_) heard_ = sink_->framesHeard();
  sink_.reset();
}

double Player::position() const {
  const std::uint64_t heard = sink_ ? sink_->framesHeard() : heard_;
  return from_ + static_cast<double>(heard) / format_.sampleRate;
}

void Player::perform(RenderSettings settings, EndHandler onEnd) {
  Ending ending;
  {
    const PlayableScore score = playableScore(settings.score, settings.from);
    CsoundSession session(log_);
    session.keepSoundInHost();
    if (!setCommonOptions(session, settings.sampleRate) || !session.setOption("-n") ||
        !loadScore(session, settings, score) || !session.start()) {
      ending = {Ending::How::Failed, failureText(session)};
    } else {
      BlockWriter writer(session, format_.channels);
      for (;;) {
        const CsoundSession::Step step = session.perform();
        if (step == CsoundSession::Step::Failed) {
          ending = {Ending::How::Failed, failureText(session)};
          break;
        }
        if (step == CsoundSession::Step::Finished) {
          sink_->drain(stop_);
          break;
        }
        if (!writer.write(*sink_, stop_)) break;
      }
      if (stop_.load() && ending.how != Ending::How::Failed) ending.how = Ending::How::Stopped;
    }
  }
  playing_ = false;
  if (onEnd) onEnd(ending);
}

}  // namespace quaverly::csound
