// The sound device goes to the output that the desktop shares: the sound
// server before the sound card, and on ALSA the "default" PCM with the flag
// that makes the library open it, never a card's raw device 0.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "audio/sound_output_choice.h"

namespace quaverly {
namespace {

TEST(SoundOutputChoice, TheSoundServerComesFirstAndAlsaAfterJack) {
  struct Case {
    const char* what;
    std::vector<RtAudio::Api> compiled, tried;
  };
  const Case cases[] = {
      {"the library's own order, JACK first", {RtAudio::UNIX_JACK, RtAudio::LINUX_PULSE, RtAudio::LINUX_ALSA},
       {RtAudio::LINUX_PULSE, RtAudio::UNIX_JACK, RtAudio::LINUX_ALSA}},
      {"ALSA alone", {RtAudio::LINUX_ALSA}, {RtAudio::LINUX_ALSA}},
      {"others keep their order behind", {RtAudio::LINUX_OSS, RtAudio::LINUX_ALSA, RtAudio::RTAUDIO_DUMMY},
       {RtAudio::LINUX_ALSA, RtAudio::LINUX_OSS, RtAudio::RTAUDIO_DUMMY}},
      {"nothing built in", {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(soundApisInOrder(c.compiled), c.tried);
  }
}

TEST(SoundOutputChoice, AlsaOpensItsDefaultPcmNotTheFirstCard) {
  // Devices as the library lists them on ALSA: each card's devices, then "default".
  const std::vector<std::string> alsa = {"hw:HDA Intel PCH,0", "hw:HDA Intel PCH,3", "hw:USB Audio,0", "default"};
  const auto nameOf = [&](const std::vector<std::string>& names) {
    return [&names](unsigned int id) { return names.at(id); };
  };
  const unsigned int count = static_cast<unsigned int>(alsa.size());
  EXPECT_EQ(sharedOutputDevice(RtAudio::LINUX_ALSA, count, nameOf(alsa), 0), 3u);
  // Without a "default" the back end's own choice stands.
  const std::vector<std::string> cardsOnly = {"hw:HDA Intel PCH,0", "hw:USB Audio,0"};
  EXPECT_EQ(sharedOutputDevice(RtAudio::LINUX_ALSA, 2, nameOf(cardsOnly), 1), 1u);
  // Other back ends name their own default device.
  for (const RtAudio::Api api : {RtAudio::LINUX_PULSE, RtAudio::UNIX_JACK})
    EXPECT_EQ(sharedOutputDevice(api, count, nameOf(alsa), 0), 0u) << RtAudio::getApiName(api);
}

TEST(SoundOutputChoice, TheStreamIsSharedAndOnAlsaOpensDefault) {
  for (const RtAudio::Api api : {RtAudio::LINUX_ALSA, RtAudio::LINUX_PULSE, RtAudio::UNIX_JACK, RtAudio::LINUX_OSS}) {
    SCOPED_TRACE(RtAudio::getApiName(api));
    const RtAudioStreamFlags flags = sharedStreamFlags(api);
    EXPECT_EQ(flags & RTAUDIO_HOG_DEVICE, 0u);
    EXPECT_EQ(flags & RTAUDIO_SCHEDULE_REALTIME, 0u);
    EXPECT_EQ((flags & RTAUDIO_ALSA_USE_DEFAULT) != 0, api == RtAudio::LINUX_ALSA);
  }
}

}  // namespace
}  // namespace quaverly
