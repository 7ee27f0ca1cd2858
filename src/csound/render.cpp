#include "csound/render.h"

#include <algorithm>

#include "csound/csound_session.h"
#include "csound/score_loading.h"
#include "filesystem/file_in_place.h"

namespace quaverly::csound {

namespace {

using Step = CsoundSession::Step;

// Runs a started session to the end of its score, handing each block to
// take and telling progress how far it is.
RenderResult performAll(CsoundSession& session, const PlayableScore& score, const RenderProgress& progress,
                        const std::function<void()>& take) {
  // The score's notes end here; releases and the user's orchestra may go on
  // a little longer, so the share stays below 1 until Csound says it is done.
  const double end = std::max(score.end, 1e-9);
  for (;;) {
    const Step step = session.perform();
    if (step == Step::Failed) return {RenderResult::Status::Failed, failureText(session)};
    if (step == Step::Finished) break;
    if (take) take();
    if (progress && !progress(std::min(session.scoreTime() / end, 0.999)))
      return {RenderResult::Status::Cancelled, {}};
  }
  if (progress) progress(1.0);
  return {};
}

RenderResult failed(const CsoundSession& session) { return {RenderResult::Status::Failed, failureText(session)}; }

}  // namespace

RenderResult renderToMemory(const RenderSettings& settings, SoundBuffer& sound, MessageLog* log,
                            const RenderProgress& progress) {
  const PlayableScore score = playableScore(settings.score, settings.from);
  CsoundSession session(log);
  session.keepSoundInHost();
  if (!setCommonOptions(session, settings.sampleRate) || !session.setOption("-n")) return failed(session);
  if (!loadScore(session, settings, score) || !session.start()) return failed(session);

  sound.sampleRate = session.sampleRate();
  sound.channels = session.channels();
  sound.samples.clear();
  const double scale = 1.0 / session.fullScale();
  const std::size_t blockSamples = std::size_t{session.blockFrames()} * sound.channels;
  return performAll(session, score, progress, [&] {
    const double* block = session.block();
    for (std::size_t i = 0; i < blockSamples; ++i) sound.samples.push_back(static_cast<float>(block[i] * scale));
  });
}

RenderResult renderToWav(const RenderSettings& settings, const std::string& path, SampleFormat format,
                         MessageLog* log, const RenderProgress& progress) {
  FileInPlace file(path);
  if (!file.ok()) return {RenderResult::Status::Failed, file.error()};
  const PlayableScore score = playableScore(settings.score, settings.from);
  RenderResult result;
  {
    CsoundSession session(log);
    if (!setCommonOptions(session, settings.sampleRate) || !session.setOption("-o" + file.temporaryPath()) ||
        !session.setOption("-W") || !session.setOption(format == SampleFormat::Pcm24 ? "-3" : "-s"))
      return failed(session);
    if (!loadScore(session, settings, score) || !session.start()) return failed(session);
    result = performAll(session, score, progress, {});
    // The session closes the file as it ends.
  }
  if (!result.done()) return result;
  if (std::string why = file.putInPlace(); !why.empty()) return {RenderResult::Status::Failed, std::move(why)};
  return result;
}

}  // namespace quaverly::csound
