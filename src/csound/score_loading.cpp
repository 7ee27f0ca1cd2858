/*
 * Shared setup for every Csound session: the options set first, then the orchestra compiled and
 * the score read, with failureText() joining Csound's failure lines into one message.
 */
#include "csound/score_loading.h"

#include <cmath>

#include "csound/builtin_orchestra.h"

namespace quaverly::csound {

bool setCommonOptions(CsoundSession& session, double sampleRate) {
  // Whole-number rates only: Csound reads the option as an integer.
  const long rate = std::lround(sampleRate);
  return session.setOption("-d") &&  // no graph displays
         session.setOption("--sample-rate=" + std::to_string(rate));
}

bool loadScore(CsoundSession& session, const RenderSettings& settings, const PlayableScore& score) {
  // The built-in orchestra is built for the score's own instrument numbers.
  const std::string orchestra = settings.orchestra ? *settings.orchestra : builtinOrchestra(score.instruments);
  return session.compileOrchestra(orchestra) && session.readScore(score.text);
}

std::string failureText(const CsoundSession& session) {
  std::string text;
  for (const std::string& line : session.failure()) {
    // Newlines go between lines only; no failure lines gives an empty text.
    if (!text.empty()) text += '\n';
    text += line;
  }
  return text;
}

}  // namespace quaverly::csound
