/*
 * Serves the audio port through one heap-held engine of a MIDI music service and a sound device.
 */
#include "audio/audio_services.h"

#include "audio/music_steps.h"
#include "audio/rtaudio_sound.h"
#include "audio/rtmidi_music.h"

namespace quaverly {

struct AudioServices::Engine {
  RtMidiMusic music;
  RtAudioSound sound;
};

AudioServices::AudioServices() : engine_(std::make_unique<Engine>()) {}

AudioServices::~AudioServices() = default;

// True only when every start step succeeds; a failing step does not stop later ones.
bool AudioServices::musicStart() { return runMusicStart(engine_->music); }

void AudioServices::soundStart() { engine_->sound.start(); }

}  // namespace quaverly
