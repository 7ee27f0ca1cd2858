/*
 * Keeps a recovery copy of the unsaved score and, at start, offers back a copy that was left
 * behind. due() renders the score with scoreText only when the history is not clean and its
 * revision differs from keptRevision_. written() records that revision, so the same state is not
 * written twice. keepNow writes through the store at once, and removeWhenClean deletes the copy
 * once the history is clean. offerLeftCopies parses the first copy the store lists, rebuilds the
 * score through replaceScore, and discards the old copy only after the new one is kept.
 */
#include "application/files/score_recovery.h"

#include <ctime>

#include "application/files/score_builder.h"
#include "application/main_window.h"
#include "scoreformat/score_parser.h"
#include "scoreformat/score_writer.h"

namespace quaverly {

namespace {

constexpr const char* kTitle = "Recovery";

std::string timeText(std::int64_t seconds) {
  const std::time_t t = static_cast<std::time_t>(seconds);
  std::tm local{};
  localtime_r(&t, &local);
  char text[64];
  // When the formatted time does not fit, strftime returns 0 and the time is left out as an empty
  // text.
  return std::strftime(text, sizeof text, "%Y-%m-%d %H:%M", &local) ? text : "";
}

std::string offerText(const RecoveryCopy& copy, std::size_t others) {
  std::string text = "Quaverly did not end normally. A recovery copy of the score it held was kept";
  if (copy.writtenAt > 0) text += " at " + timeText(copy.writtenAt);
  text += ".\n\n";
  text += copy.originalFile.empty() ? "The score had not been saved to a file."
                                    : "The score was last saved as \"" + copy.originalFile +
                                          "\"; the copy holds the changes made since.";
  text += "\n\nRestore puts the copy on screen without a file name: Save then asks where to save it. "
          "Discard deletes the copy.";
  if (others > 0)
    text += "\n\n" + std::to_string(others) + (others == 1 ? " older copy is" : " older copies are") +
            " kept and offered when Quaverly starts again.";
  return text;
}

}  // namespace

std::optional<ScoreRecovery::Copy> ScoreRecovery::due() const {
  const EditHistory& history = form_.history;
  if (history.isClean() || keptRevision_ == history.revision()) return std::nullopt;
  const ScoreText text = scoreText(form_.tracks);
  if (!text.ok()) return std::nullopt;
  return Copy{text.value(), form_.fileName, history.revision()};
}

bool ScoreRecovery::keepNow() {
  const std::optional<Copy> copy = due();
  if (!copy) return true;
  // A non-empty result from keep means failure; keptRevision_ is left alone, so the copy is still
  // due next time.
  if (!store_.keep(copy->scoreText, copy->originalFile).empty()) return false;
  written(*copy);
  return true;
}

bool ScoreRecovery::removeWhenClean() {
  if (!form_.history.isClean()) return false;
  store_.remove();
  // Clearing keptRevision_ makes the next unclean state due again.
  keptRevision_.reset();
  return true;
}

void ScoreRecovery::offerLeftCopies() {
  const std::vector<RecoveryCopy> copies = store_.leftBehind();
  if (copies.empty()) return;
  const RecoveryCopy& copy = copies.front();
  const MessageAnswer answer = form_.platform().messages->show(
      {offerText(copy, copies.size() - 1), kTitle, MessageButtons::RestoreDiscard, MessageIcon::Information});
  // Cancel is the Discard answer; any answer other than Ok or Cancel keeps the copy.
  if (answer == MessageAnswer::Cancel) {
    store_.discard(copy);
    return;
  }
  if (answer != MessageAnswer::Ok) return;

  const ParsedScore parsed = parseScore(copy.scoreText);
  if (!parsed.ok()) {
    form_.platform().messages->show({"The recovery copy could not be read: " + parsed.error().what +
                                         "\n\nIt is kept and offered again when Quaverly starts.",
                                     kTitle, MessageButtons::Ok, MessageIcon::Warning});
    return;
  }
  form_.replaceScore("Restore", [&] {
    buildScore(form_, parsed.value());
    form_.fileName.clear();
    return true;
  });
  // The old copy goes only once this editor's own copy holds the score.
  if (keepNow()) store_.discard(copy);
}

}  // namespace quaverly
