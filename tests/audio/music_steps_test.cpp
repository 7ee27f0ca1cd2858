// The order and failure rule of the music start-up, on a scripted service.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "audio/music_steps.h"

namespace quaverly {
namespace {

const std::vector<std::string> kAllStepsInOrder = {
    "createLoader", "createPerformance", "initPerformance", "setPort(-1,1)", "setMasterAutoDownload(true)"};
constexpr int kStepCount = 5;

enum class Outcome { Succeed, Fail, Throw };

// Answers each step as scripted and writes down every call it gets.
class ScriptedMusicSteps : public MusicSteps {
 public:
  explicit ScriptedMusicSteps(std::vector<Outcome> outcomes) : outcomes_(std::move(outcomes)) {}

  bool createLoader() override { return answer("createLoader"); }
  bool createPerformance() override { return answer("createPerformance"); }
  bool initPerformance() override { return answer("initPerformance"); }
  bool setPort(int port, int channelGroups) override {
    return answer("setPort(" + std::to_string(port) + "," + std::to_string(channelGroups) + ")");
  }
  bool setMasterAutoDownload(bool on) override {
    return answer(std::string("setMasterAutoDownload(") + (on ? "true" : "false") + ")");
  }

  std::vector<std::string> calls;

 private:
  bool answer(const std::string& call) {
    const Outcome outcome = outcomes_.at(calls.size());
    calls.push_back(call);
    if (outcome == Outcome::Throw) throw std::runtime_error("no MIDI subsystem");
    return outcome == Outcome::Succeed;
  }
  std::vector<Outcome> outcomes_;
};

// Every combination of succeeding and failing steps: all five are tried in
// order, with their arguments, and only the all-successful run succeeds.
TEST(MusicStartSteps, EveryStepIsTriedAndAnyFailureFails) {
  for (int failing = 0; failing < (1 << kStepCount); ++failing) {
    std::vector<Outcome> outcomes;
    for (int step = 0; step < kStepCount; ++step)
      outcomes.push_back(failing & (1 << step) ? Outcome::Fail : Outcome::Succeed);
    ScriptedMusicSteps steps(outcomes);
    SCOPED_TRACE("failing steps mask " + std::to_string(failing));

    const bool started = runMusicStart(steps);

    EXPECT_EQ(steps.calls, kAllStepsInOrder);
    EXPECT_EQ(started, failing == 0);
  }
}

// The real service throws where the system has no sequencer; a throwing step
// counts as a failed one and the later steps still run.
TEST(MusicStartSteps, AThrowingStepFailsWithoutStoppingTheRest) {
  for (int throwing = 0; throwing < kStepCount; ++throwing) {
    std::vector<Outcome> outcomes(kStepCount, Outcome::Succeed);
    outcomes[throwing] = Outcome::Throw;
    ScriptedMusicSteps steps(outcomes);
    SCOPED_TRACE("throwing step " + std::to_string(throwing));

    bool started = true;
    EXPECT_NO_THROW(started = runMusicStart(steps));

    EXPECT_EQ(steps.calls, kAllStepsInOrder);
    EXPECT_FALSE(started);
  }
}

}  // namespace
}  // namespace quaverly
