#include "csound/rtaudio_output.h"

#include <RtAudio.h>

#include <algorithm>
#include <vector>

#include "audio/quiet_libraries.h"
#include "csound/queued_sink.h"

namespace quaverly::csound {

namespace {

constexpr const char* kStreamName = "Quaverly";
// The device asks for this many frames at a time.
constexpr unsigned kDeviceFrames = 256;

void dropStreamError(RtAudioError::Type, const std::string&) {}

class RtAudioSink : public QueuedSink {
 public:
  RtAudioSink(std::unique_ptr<RtAudio> audio, const SinkFormat& format)
      : QueuedSink(format), audio_(std::move(audio)) {}

  ~RtAudioSink() override {
    LibraryQuiet quiet;
    try {
      if (audio_->isStreamRunning()) audio_->stopStream();
      if (audio_->isStreamOpen()) audio_->closeStream();
    } catch (const RtAudioError&) {
      // Closing is all that is left to do; the device goes with the object.
    }
  }

  // Opens and starts the stream; throws RtAudioError when the device refuses.
  void start(RtAudio::StreamParameters output, RtAudio::StreamOptions options, unsigned sampleRate) {
    unsigned frames = kDeviceFrames;
    audio_->openStream(&output, nullptr, RTAUDIO_FLOAT32, sampleRate, &frames, &RtAudioSink::fill, this, &options,
                       dropStreamError);
    audio_->startStream();
  }

 private:
  static int fill(void* output, void*, unsigned frames, double, RtAudioStreamStatus, void* self) {
    static_cast<RtAudioSink*>(self)->take(static_cast<float*>(output), frames);
    return 0;
  }

  std::unique_ptr<RtAudio> audio_;
};

}  // namespace

std::unique_ptr<AudioSink> RtAudioOutput::open(const SinkFormat& format, std::string& whyNot) {
  LibraryQuiet quiet;
  std::vector<RtAudio::Api> compiled;
  RtAudio::getCompiledApi(compiled);
  std::string lastError;
  // A sound server first; ALSA's "default" device is shared through its
  // mixing plugin, where the first hardware device would be held alone.
  for (const RtAudio::Api api : {RtAudio::LINUX_PULSE, RtAudio::UNIX_JACK, RtAudio::LINUX_ALSA}) {
    if (std::find(compiled.begin(), compiled.end(), api) == compiled.end()) continue;
    try {
      auto audio = std::make_unique<RtAudio>(api);
      audio->showWarnings(false);
      if (audio->getDeviceCount() == 0) continue;
      RtAudio::StreamParameters output;
      output.deviceId = audio->getDefaultOutputDevice();
      output.nChannels = format.channels;
      RtAudio::StreamOptions options;
      options.flags = api == RtAudio::LINUX_ALSA ? RTAUDIO_ALSA_USE_DEFAULT : 0;
      options.streamName = kStreamName;
      auto sink = std::make_unique<RtAudioSink>(std::move(audio), format);
      sink->start(output, options, format.sampleRate);
      return sink;
    } catch (const RtAudioError& e) {
      lastError = e.getMessage();
    }
  }
  whyNot = lastError.empty() ? "no sound output device was found" : "the sound device could not be opened: " + lastError;
  return nullptr;
}

}  // namespace quaverly::csound
