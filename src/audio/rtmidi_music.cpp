#include "audio/rtmidi_music.h"

#include <RtMidi.h>

#include <string>
#include <vector>

#include "audio/quiet_libraries.h"

namespace quaverly {

namespace {

constexpr RtMidi::Api kSequencerApi = RtMidi::LINUX_ALSA;
constexpr const char* kClientName = "Quaverly";
constexpr const char* kPortName = "Quaverly output";
constexpr int kChannelsPerGroup = 16;

bool sequencerApiBuiltIn() {
  std::vector<RtMidi::Api> apis;
  RtMidi::getCompiledApi(apis);
  for (RtMidi::Api api : apis)
    if (api == kSequencerApi) return true;
  return false;
}

}  // namespace

// The root of the music service: RtMidi with its ALSA sequencer back end.
struct RtMidiMusic::MidiSystem {
  RtMidi::Api api = kSequencerApi;
};

// The editor loads no music, so nothing is ever loaded through the loader; it
// exists only where the MIDI system does, as the engine expects of it.
struct RtMidiMusic::MusicLoader {
  explicit MusicLoader(const MidiSystem& owner) : system(owner) {}
  const MidiSystem& system;
};

struct RtMidiMusic::Performance {
  explicit Performance(const MidiSystem& owner) : system(owner) {}

  const MidiSystem& system;
  std::unique_ptr<RtMidiOut> output;  // a sequencer client once initialised
  int channels = 0;                   // 16 per channel group once on a port
  // Would send the instruments to the port when music starts; nothing plays.
  bool autoDownload = false;
  // RtMidi reports trouble after construction through a callback instead of
  // printing and throwing; this remembers it for the step that caused it.
  bool outputFailed = false;
};

namespace {

void rememberMidiError(RtMidiError::Type type, const std::string&, void* performanceFailed) {
  if (type == RtMidiError::WARNING || type == RtMidiError::DEBUG_WARNING) return;
  *static_cast<bool*>(performanceFailed) = true;
}

}  // namespace

RtMidiMusic::RtMidiMusic() = default;

RtMidiMusic::~RtMidiMusic() {
  LibraryQuiet quiet;
  musicPerformance.reset();
}

bool RtMidiMusic::haveMidiSystem() {
  if (!dxMusic && sequencerApiBuiltIn()) dxMusic = std::make_unique<MidiSystem>();
  return dxMusic != nullptr;
}

bool RtMidiMusic::createLoader() {
  musicLoader.reset();
  if (!haveMidiSystem()) return false;
  musicLoader = std::make_unique<MusicLoader>(*dxMusic);
  return true;
}

bool RtMidiMusic::createPerformance() {
  // The old port and sequencer client go before a new one can be opened.
  {
    LibraryQuiet quiet;
    musicPerformance.reset();
  }
  if (!haveMidiSystem()) return false;
  musicPerformance = std::make_unique<Performance>(*dxMusic);
  return true;
}

bool RtMidiMusic::initPerformance() {
  if (!musicPerformance) return false;
  Performance& performance = *musicPerformance;
  LibraryQuiet quiet;
  performance.output.reset();
  performance.channels = 0;
  // Throws when there is no sequencer to be a client of.
  performance.output = std::make_unique<RtMidiOut>(performance.system.api, kClientName);
  performance.output->setErrorCallback(rememberMidiError, &performance.outputFailed);
  return true;
}

bool RtMidiMusic::setPort(int port, int channelGroups) {
  if (!musicPerformance || !musicPerformance->output) return false;
  // One sequencer port carries exactly one group of 16 channels.
  if (channelGroups != 1 || port < kDefaultMusicPort) return false;
  Performance& performance = *musicPerformance;
  RtMidiOut& output = *performance.output;
  const unsigned int portNumber = port == kDefaultMusicPort ? 0u : static_cast<unsigned int>(port);

  LibraryQuiet quiet;
  if (output.isPortOpen()) output.closePort();
  performance.channels = 0;
  if (portNumber >= output.getPortCount()) return false;
  performance.outputFailed = false;
  output.openPort(portNumber, kPortName);
  if (performance.outputFailed || !output.isPortOpen()) return false;
  performance.channels = channelGroups * kChannelsPerGroup;
  return true;
}

bool RtMidiMusic::setMasterAutoDownload(bool on) {
  if (!musicPerformance) return false;
  musicPerformance->autoDownload = on;
  return true;
}

}  // namespace quaverly
