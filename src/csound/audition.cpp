#include "csound/audition.h"

#include <utility>

#include "csound/block_writer.h"
#include "csound/builtin_orchestra.h"
#include "csound/csound_session.h"
#include "csound/playable_score.h"
#include "csound/score_loading.h"
#include "scoreformat/score_fields.h"

namespace quaverly::csound {

namespace {

// Keeps Csound performing with no notes: an empty event at the far end of time.
constexpr const char* kWaitForever = "f 0 z\n";

// The fields of the other text that a played score gives the instrument:
// Csound's score reader stops at the first field that is not a number (and
// at a comment), where its reader of single lines would refuse the note.
std::string numbersOf(std::string_view other) {
  other = other.substr(0, other.find_first_of(";\r\n"));
  std::string out;
  for (;;) {
    other = chop(other, 0);
    const std::string_view field = other.substr(0, token(other));
    if (field.empty() || !fieldNumber(field)) break;
    if (!out.empty()) out += ' ';
    out += field;
    other.remove_prefix(field.size());
  }
  return out;
}

std::optional<std::string> scoreLine(const AuditionNote& note) {
  const std::string_view frequency = trimBlanks(note.frequency);
  if (!fieldNumber(frequency)) return std::nullopt;
  std::string line = "i";
  line += std::to_string(note.instrument);
  line += " 0 ";
  line += std::to_string(note.length);
  for (const std::string_view field :
       {playableField(note.amplitude, PlayedField::Amplitude), frequency, playableField(note.attack, PlayedField::Attack),
        playableField(note.release, PlayedField::Release)}) {
    line += ' ';
    line += field;
  }
  line += '\t';
  line += numbersOf(note.other);
  return line;
}

}  // namespace

Audition::Audition(AudioOutput& output, MessageLog* log, SinkFormat format)
    : output_(output), log_(log), format_(format) {}

Audition::~Audition() { stop(); }

void Audition::setOrchestra(std::optional<std::string> orchestra) {
  stop();
  orchestra_ = std::move(orchestra);
}

void Audition::setFailureHandler(FailureHandler handler) {
  stop();
  onFailure_ = std::move(handler);
}

bool Audition::sound(const AuditionNote& note, std::string& whyNot) {
  const std::optional<std::string> line = scoreLine(note);
  if (!line) return true;
  // The built-in orchestra has a voice for each track it was started with;
  // a new track starts it afresh with one more.
  const bool needsVoice = !orchestra_ && !instruments_.contains(note.instrument);
  if (!running() || needsVoice) {
    std::set<int> instruments = instruments_;
    instruments.insert(note.instrument);
    if (!start(instruments, whyNot)) return false;
  }
  std::lock_guard lock(linesMutex_);
  lines_.push_back(*line);
  return true;
}

bool Audition::start(const std::set<int>& instruments, std::string& whyNot) {
  stop();
  sink_ = output_.open(format_, whyNot);
  if (!sink_) return false;
  instruments_ = instruments;
  stop_ = false;
  ended_ = false;
  thread_ = std::thread(&Audition::perform, this, instruments);
  return true;
}

void Audition::stop() {
  stop_ = true;
  if (thread_.joinable()) thread_.join();
  sink_.reset();
  std::lock_guard lock(linesMutex_);
  lines_.clear();
}

std::vector<std::string> Audition::takeLines() {
  std::lock_guard lock(linesMutex_);
  return std::exchange(lines_, {});
}

void Audition::perform(std::set<int> instruments) {
  std::string failure;
  {
    CsoundSession session(log_);
    session.keepSoundInHost();
    const std::string orchestra = orchestra_ ? *orchestra_ : builtinOrchestra(instruments);
    if (!setCommonOptions(session, format_.sampleRate) || !session.setOption("-n") ||
        !session.compileOrchestra(orchestra) || !session.readScore(kWaitForever) || !session.start()) {
      failure = failureText(session);
    } else {
      BlockWriter writer(session, format_.channels);
      while (!stop_.load()) {
        // Lines sent from this thread are performed in the coming block.
        for (const std::string& line : takeLines()) session.sendScoreLine(line);
        const CsoundSession::Step step = session.perform();
        if (step == CsoundSession::Step::Failed) failure = failureText(session);
        if (step != CsoundSession::Step::Performed || !writer.write(*sink_, stop_)) break;
      }
    }
  }
  // Nothing else touches the sink while the thread runs.
  sink_.reset();
  ended_ = true;
  if (!failure.empty() && onFailure_) onFailure_(failure);
}

}  // namespace quaverly::csound
