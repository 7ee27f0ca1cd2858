/*
 * Serves the audio port through one heap-held engine of a MIDI music service and a sound device,
 * created with the object.
 */
#include "audio/module1.h"

#include "audio/music_steps.h"
#include "audio/rtaudio_sound.h"
#include "audio/rtmidi_music.h"

namespace quaverly {

struct Module1::Engine {
  RtMidiMusic music;
  RtAudioSound sound;
};

Module1::Module1() : engine_(std::make_unique<Engine>()) {}

Module1::~Module1() = default;

bool Module1::musicStart() { return runMusicStart(engine_->music); }

void Module1::soundStart() { engine_->sound.start(); }

}  // namespace quaverly
