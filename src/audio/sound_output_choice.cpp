/*
 * Decides the sound back-end order, the output device and the stream flags as pure functions. The
 * caller queries the library, passes in lists and a name lookup, and opens the stream with the
 * results.
 */
#include "audio/sound_output_choice.h"

#include <algorithm>

namespace quaverly {

namespace {

constexpr RtAudio::Api kPreferred[] = {RtAudio::LINUX_PULSE, RtAudio::UNIX_JACK, RtAudio::LINUX_ALSA};
constexpr const char* kAlsaDefault = "default";

}  // namespace

std::vector<RtAudio::Api> soundApisInOrder(const std::vector<RtAudio::Api>& compiled) {
  // Preferred back ends come first in kPreferred's order, then every other compiled one in its
  // given order, with none repeated; for example, compiled {ALSA, JACK} gives {JACK, ALSA}.
  std::vector<RtAudio::Api> order;
  for (const RtAudio::Api api : kPreferred)
    if (std::find(compiled.begin(), compiled.end(), api) != compiled.end()) order.push_back(api);
  for (const RtAudio::Api api : compiled)
    if (std::find(order.begin(), order.end(), api) == order.end()) order.push_back(api);
  return order;
}

unsigned int sharedOutputDevice(RtAudio::Api api, unsigned int count,
                                const std::function<std::string(unsigned int)>& nameOf, unsigned int backEndDefault) {
  if (api != RtAudio::LINUX_ALSA) return backEndDefault;
  // The library lists "default" after the cards' devices: look from the end.
  for (unsigned int device = count; device-- > 0;)
    if (nameOf(device) == kAlsaDefault) return device;
  return backEndDefault;
}

RtAudioStreamFlags sharedStreamFlags(RtAudio::Api api) {
  return api == RtAudio::LINUX_ALSA ? RTAUDIO_ALSA_USE_DEFAULT : RtAudioStreamFlags{0};
}

}  // namespace quaverly
