#pragma once
// The choice of sample format and rate for Export Audio, asked before the
// file name; tests answer it with a scripted choice.
#include <optional>

#include "csound/render.h"

namespace quaverly::play {

struct ExportFormat {
  csound::SampleFormat samples = csound::SampleFormat::Pcm16;
  int sampleRate = 48000;
};

class ExportFormatPort {
 public:
  virtual ~ExportFormatPort() = default;
  // The format chosen, starting from `current`; nothing when cancelled.
  virtual std::optional<ExportFormat> ask(const ExportFormat& current) = 0;
};

}  // namespace quaverly::play
