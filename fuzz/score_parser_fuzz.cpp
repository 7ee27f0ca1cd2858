// Any bytes at all go through the score parser, and what it accepts through
// the builder of a window's models that show nothing: nothing may crash,
// hang or read out of bounds, and a refusal always says why.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "application/files/score_builder.h"
#include "application/files/windowless_score.h"
#include "scoreformat/score_parser.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace quaverly;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const ParsedScore parsed = parseScore(bytes);
  if (!parsed.ok()) {
    if (parsed.error().what.empty()) std::abort();  // every refusal must say why
    return 0;
  }
  // Building is bounded by the parser's column limit; keep each run short.
  if (parsed.value().columns > 20000) return 0;
  WindowlessScore score;
  buildScore(score.form(), parsed.value());
  return 0;
}
