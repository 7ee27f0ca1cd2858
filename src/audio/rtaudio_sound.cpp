#include "audio/rtaudio_sound.h"

#include <RtAudio.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "audio/quiet_libraries.h"
#include "audio/sound_output_choice.h"

namespace quaverly {

namespace {

constexpr const char* kStreamName = "Quaverly";
constexpr unsigned int kFallbackSampleRate = 44100;
constexpr unsigned int kBufferFrames = 512;
constexpr unsigned int kMostChannels = 2;

// The stream is never started, so this never runs; were it started, it would
// play silence.
int writeSilence(void* output, void*, unsigned int frames, double, RtAudioStreamStatus, void* channels) {
  std::memset(output, 0, frames * *static_cast<unsigned int*>(channels) * sizeof(float));
  return 0;
}

void dropStreamError(RtAudioError::Type, const std::string&) {}

}  // namespace

// The root of the sound service: RtAudio with at least one back end built in.
struct RtAudioSound::AudioSystem {};

struct RtAudioSound::SoundDevice {
  std::unique_ptr<RtAudio> audio;  // closes its stream when destroyed
  RtAudio::Api api = RtAudio::UNSPECIFIED;
  unsigned int deviceId = 0;
  unsigned int channels = 0;
  unsigned int sampleRate = 0;
};

RtAudioSound::RtAudioSound() = default;

RtAudioSound::~RtAudioSound() {
  LibraryQuiet quiet;
  soundDevice.reset();
}

bool RtAudioSound::haveAudioSystem() {
  if (!dxSound) {
    std::vector<RtAudio::Api> apis;
    RtAudio::getCompiledApi(apis);
    if (!apis.empty()) dxSound = std::make_unique<AudioSystem>();
  }
  return dxSound != nullptr;
}

void RtAudioSound::start() {
  LibraryQuiet quiet;
  try {
    createDevice();
  } catch (...) {
    soundDevice.reset();
  }
  try {
    setCooperativeLevel();
  } catch (...) {
    // The device stays, not held; the editor carries on without it.
  }
}

bool RtAudioSound::createDevice() {
  // The old stream closes before a new device is looked for.
  soundDevice.reset();
  if (!haveAudioSystem()) return false;

  // A device of this back end that plays; none when it has no such device.
  auto deviceOf = [](RtAudio::Api api) -> std::unique_ptr<SoundDevice> {
    auto device = std::make_unique<SoundDevice>();
    device->audio = std::make_unique<RtAudio>(api);
    RtAudio& audio = *device->audio;
    audio.showWarnings(false);
    device->api = audio.getCurrentApi();
    const unsigned int count = audio.getDeviceCount();
    if (count == 0) return nullptr;
    device->deviceId = sharedOutputDevice(
        device->api, count, [&audio](unsigned int id) { return audio.getDeviceInfo(id).name; },
        audio.getDefaultOutputDevice());
    const RtAudio::DeviceInfo info = audio.getDeviceInfo(device->deviceId);
    if (!info.probed || info.outputChannels == 0) return nullptr;
    device->channels = std::min(info.outputChannels, kMostChannels);
    device->sampleRate = info.preferredSampleRate != 0 ? info.preferredSampleRate : kFallbackSampleRate;
    return device;
  };

  std::vector<RtAudio::Api> compiled;
  RtAudio::getCompiledApi(compiled);
  for (const RtAudio::Api api : soundApisInOrder(compiled)) {
    try {
      soundDevice = deviceOf(api);
    } catch (...) {
      // A back end that fails on the way is passed over like one without devices.
    }
    if (soundDevice) return true;
  }
  return false;
}

bool RtAudioSound::setCooperativeLevel() {
  if (!soundDevice) return false;
  SoundDevice& device = *soundDevice;
  RtAudio::StreamParameters output;
  output.deviceId = device.deviceId;
  output.nChannels = device.channels;
  output.firstChannel = 0;
  RtAudio::StreamOptions options;
  options.flags = sharedStreamFlags(device.api);
  options.streamName = kStreamName;
  unsigned int frames = kBufferFrames;
  device.audio->openStream(&output, nullptr, RTAUDIO_FLOAT32, device.sampleRate, &frames, writeSilence,
                           &device.channels, &options, dropStreamError);
  return device.audio->isStreamOpen();
}

}  // namespace quaverly
