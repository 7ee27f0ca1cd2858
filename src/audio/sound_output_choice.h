#pragma once
// Which back end and device the sound device is opened on, and with which
// stream flags: the device must be the one the desktop shares between
// programs, never a sound card's raw hardware held for the whole session.
// Decided apart from the library calls, so it is tested without a sound card.
#include <RtAudio.h>

#include <functional>
#include <string>
#include <vector>

namespace quaverly {

// The back ends to try, best first: the desktop's sound server (PulseAudio,
// or PipeWire speaking its protocol), then JACK, both of which mix what
// several programs play; then ALSA; then the rest in the library's order.
std::vector<RtAudio::Api> soundApisInOrder(const std::vector<RtAudio::Api>& compiled);

// The device to open among count devices of a back end: for ALSA the PCM
// named "default" (which reaches the card through its mixer or the sound
// server), not device 0, the first card's hardware; elsewhere, and when ALSA
// has no "default", the back end's own default.
unsigned int sharedOutputDevice(RtAudio::Api api, unsigned int count,
                                const std::function<std::string(unsigned int)>& nameOf, unsigned int backEndDefault);

// The stream flags for a shared device: no exclusive use, no real-time
// scheduling, and ALSA told to open "default" whatever device number it is given.
RtAudioStreamFlags sharedStreamFlags(RtAudio::Api api);

}  // namespace quaverly
