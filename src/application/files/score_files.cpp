/*
 * Turns file bytes into the window's score and the window's tracks into file text. Each failure
 * becomes a user message that says what happened and what was left unchanged. readScoreFile reads
 * and parses the whole file before it builds anything, so a bad file stops before the score is
 * touched. writeScoreFile renders the text first and only then replaces the file. The message
 * helpers use sentence() to shape a raw reason.
 */
#include "application/files/score_files.h"

#include <new>
#include <optional>

#include "application/files/score_builder.h"
#include "application/main_window.h"
#include "filesystem/file_io.h"
#include "scoreformat/score_parser.h"
#include "scoreformat/score_writer.h"

namespace quaverly {

namespace {

// Far beyond any score a person writes; it keeps a wrong file from filling memory.
constexpr std::size_t kLargestScoreFile = std::size_t{256} << 20;

std::string openFailure(const std::string& file, const std::string& why) {
  return "Could not open \"" + file + "\".\n\n" + sentence(why) + "\n\nThe score on screen is unchanged.";
}

std::string parseFailure(const std::string& file, const ScoreError& error) {
  const std::string where = error.line > 0 ? "Line " + std::to_string(error.line) + ": " : std::string{};
  return openFailure(file, where + error.what);
}

std::string saveRefusal(const std::string& file, const SaveRefusal& refusal) {
  return "Could not save \"" + file + "\".\n\nTrack " + std::to_string(refusal.track) + ", column " +
         std::to_string(refusal.column) + " (\"" + refusal.columnName + "\"): the " + refusal.field + " " +
         refusal.why + ".\n\nNothing was written.";
}

std::string saveFailure(const std::string& file, const FileReplacement& failure) {
  const std::string what = "Could not save \"" + file + "\".\n\n" + sentence(failure.error);
  // An empty keptCopy gets the message that the old file is unchanged; otherwise the message names
  // the copy that holds the whole score.
  if (failure.keptCopy.empty()) return what + "\n\nNothing was written: a file of that name is as it was.";
  return what + "\n\nThe file could not be put back as it was and may be damaged. The score was saved whole to \"" +
         failure.keptCopy + "\".";
}

}  // namespace

std::string sentence(std::string text) {
  // Only a lowercase ASCII first letter is raised, so "bad length" becomes "Bad length."; an empty
  // text stays empty.
  if (!text.empty() && text.front() >= 'a' && text.front() <= 'z') text.front() = static_cast<char>(text.front() - 'a' + 'A');
  if (!text.empty() && text.back() != '.') text += '.';
  return text;
}

std::string readScoreFile(MainWindow& form, const std::string& path) {
  std::optional<ParsedScore> parsed;
  try {
    const FileBytes file = readWholeFile(path, kLargestScoreFile);
    if (!file.ok()) return openFailure(path, file.error());
    parsed.emplace(parseScore(file.value()));
  } catch (const std::bad_alloc&) {
    return openFailure(path, "there is not enough memory to read it");
  }
  if (!parsed->ok()) return parseFailure(path, parsed->error());
  // New, inside the building, forgets the file name; the caller sets it.
  const std::string keptName = form.fileName;
  // The parsed score is moved in, so buildScore uses up its notes as it builds.
  buildScore(form, std::move(parsed->value()));
  form.fileName = keptName;
  return {};
}

std::string writeScoreFile(MainWindow& form, const std::string& path) {
  const ScoreText score = scoreText(form.tracks);
  if (!score.ok()) return saveRefusal(path, score.error());
  // Every cell of a written track has been read: its last column is current.
  for (const TrackList::Track& track : form.tracks.inTabOrder())
    if (track.grid.Cols() > 1) track.grid.setCol(track.grid.Cols() - 1);
  if (const FileReplacement written = replaceFileContents(path, score.value()); !written.ok())
    return saveFailure(path, written);
  return {};
}

}  // namespace quaverly
