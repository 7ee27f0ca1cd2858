// Hearing the score through Csound: how much faster than real time a score
// of 1,000 notes renders, and how long a sound takes to reach the speaker
// after a key click with "Hear notes as they are entered" on, and after
// Play. There is no sound card on build machines, so the speaker is the
// clock (paced_output.h): the figures hold everything of the program's own
// and leave out the card's buffer and the sound server's.
#include <benchmark/benchmark.h>

#include <QAction>
#include <QMenu>
#include <QSettings>
#include <map>
#include <thread>

#include "bench_sizes.h"
#include "bench_support.h"
#include "csound/player.h"
#include "csound/render.h"
#include "model/key_map.h"
#include "paced_output.h"
#include "play/play_controls.h"
#include "window_support.h"

namespace quaverly::bench {
namespace {

constexpr long kNotes = 1000;

// The length of the score's sound, from the render that measured it last.
std::map<long, double> soundSeconds;

// The score as Save writes it, rendered into memory as fast as Csound can.
void render(benchmark::State& state) {
  const std::string& score = scoreText(state.range(0));
  for (auto _ : state) {
    csound::SoundBuffer sound;
    if (!csound::renderToMemory({score, std::nullopt, 48000, 0}, sound, nullptr).done()) {
      state.SkipWithError("the render failed");
      break;
    }
    soundSeconds[state.range(0)] = static_cast<double>(sound.frames()) / sound.sampleRate;
  }
}

// Not a time: the length of the sound rendered above, which the goals set
// against the time its render takes.
void rendered_sound(benchmark::State& state) {
  const auto seconds = soundSeconds.find(state.range(0));
  if (seconds == soundSeconds.end()) state.SkipWithError("the render was not measured");
  for (auto _ : state) state.SetIterationTime(seconds == soundSeconds.end() ? 0 : seconds->second);
}

struct NoExport : play::ExportFormatPort {
  std::optional<play::ExportFormat> ask(const play::ExportFormat&) override { return std::nullopt; }
};

// Waits for the first sound after listen(); false when none comes within a few seconds.
bool waitForSound(const PacedOutput& output) {
  const Clock::time_point giveUp = Clock::now() + std::chrono::seconds(5);
  while (!output.heardAt()) {
    if (Clock::now() > giveUp) return false;
    std::this_thread::sleep_for(std::chrono::microseconds(100));
  }
  return true;
}

// A key click with "Hear notes as they are entered" on: from the click
// handed to the window to the note's first sound at the speaker.
void click_to_sound(benchmark::State& state) {
  BenchWindow window;
  PacedOutput output;
  QSettings settings(QString::fromStdString(scratchFile("sound-bench.ini").string()), QSettings::IniFormat);
  NoExport noExport;
  play::PlayControls controls(window.form(), window.editor().window(), output, settings, noExport);
  controls.menu()->findChild<QAction*>("hearNotesAction")->setChecked(true);
  std::this_thread::sleep_for(std::chrono::milliseconds(300));  // Csound ready, as it is soon after the item is chosen

  const KeyRange key = keyRanges(KeyZone::Lower)[30];
  const float x = static_cast<float>((key.low + key.high) / 2), y = (kLowerZoneTop + kKeyboardHeight) / 2;
  window.form().thirtySecondNotePicture.userClick();  // short notes, so each has died away before the next
  for (auto _ : state) {
    output.listen();
    const Clock::time_point click = Clock::now();
    window.form().keyboard.userMouseMove(1, 0, x, y);
    window.form().keyboard.userClick();
    if (!waitForSound(output)) {
      state.SkipWithError("the note was not heard");
      break;
    }
    state.SetIterationTime(std::chrono::duration<double>(*output.heardAt() - click).count());
    std::this_thread::sleep_for(std::chrono::milliseconds(250));
  }
}

// Play: from the command to the first sound of the score at the speaker,
// Csound's start and the reading of the score included.
void play_to_sound(benchmark::State& state) {
  PacedOutput output;
  csound::Player player(output, nullptr);
  const std::string& score = scoreText(state.range(0));
  for (auto _ : state) {
    output.listen();
    std::string whyNot;
    const Clock::time_point click = Clock::now();
    if (!player.play({score, std::nullopt, 48000, 0}, {}, whyNot)) {
      state.SkipWithError(whyNot.c_str());
      break;
    }
    if (!waitForSound(output)) {
      state.SkipWithError("the score was not heard");
      break;
    }
    state.SetIterationTime(std::chrono::duration<double>(*output.heardAt() - click).count());
    player.stop();
  }
}

void registerAll() {
  // Each render takes seconds: once per repetition gives the spread.
  registerAtSizes("render", render, {kNotes}, {.onePerRepetition = true});
  registerAtSizes("rendered_sound", rendered_sound, {kNotes}, {.manualTime = true, .onePerRepetition = true});
  benchmark::RegisterBenchmark("click_to_sound", click_to_sound)
      ->Arg(1)
      ->UseManualTime()
      ->Iterations(20)
      ->Repetitions(kRepetitions)
      ->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("play_to_sound", play_to_sound)
      ->Arg(kNotes)
      ->UseManualTime()
      ->Iterations(5)
      ->Repetitions(kRepetitions)
      ->Unit(benchmark::kMillisecond);
}

const Registration registration(registerAll);

}  // namespace
}  // namespace quaverly::bench
