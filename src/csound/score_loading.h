#pragma once
// What every way of hearing a score shares: the options, the orchestra and
// the score given to a new Csound session.
#include <string>

#include "csound/csound_session.h"
#include "csound/playable_score.h"
#include "csound/render.h"

namespace quaverly::csound {

// Sets the sample rate and the options every performance uses.
bool setCommonOptions(CsoundSession& session, double sampleRate);

// Compiles the chosen orchestra and reads the playable score. On failure
// the session's failure() holds Csound's lines.
bool loadScore(CsoundSession& session, const RenderSettings& settings, const PlayableScore& score);

// Csound's lines of the last failure, one text.
std::string failureText(const CsoundSession& session);

}  // namespace quaverly::csound
