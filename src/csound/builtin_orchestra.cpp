#include "csound/builtin_orchestra.h"

#include <stdexcept>

namespace quaverly::csound {

namespace {

constexpr std::string_view kVoiceHeader = "instr $TRACKS\n";
constexpr std::string_view kVoiceEnd = "\nendin\n";
// Csound's parser runs out of room on an instrument header that lists a few
// thousand numbers, so the voice is repeated for groups of this many.
constexpr std::size_t kNumbersPerHeader = 500;

}  // namespace

std::string builtinOrchestra(const std::set<int>& instruments) {
  const std::string_view source = builtinOrchestraSource();
  const std::size_t voiceStart = source.find(kVoiceHeader);
  const std::size_t bodyStart = voiceStart + kVoiceHeader.size();
  const std::size_t bodyEnd = source.find(kVoiceEnd, bodyStart);
  if (voiceStart == std::string_view::npos || bodyEnd == std::string_view::npos)
    throw std::logic_error("builtin.orc has lost its voice");
  const std::string_view before = source.substr(0, voiceStart);
  const std::string_view body = source.substr(bodyStart, bodyEnd - bodyStart);
  const std::string_view after = source.substr(bodyEnd + kVoiceEnd.size());

  std::string text(before);
  const std::set<int> numbers = instruments.empty() ? std::set<int>{1} : instruments;
  std::size_t inHeader = 0;
  for (const int n : numbers) {
    if (inHeader == 0) text += "instr ";
    else text += ',';
    text += std::to_string(n);
    if (++inHeader == kNumbersPerHeader || n == *numbers.rbegin()) {
      text += '\n';
      text += body;
      text += kVoiceEnd;
      inHeader = 0;
    }
  }
  text += after;
  return text;
}

}  // namespace quaverly::csound
