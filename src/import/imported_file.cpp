/*
 * Turns a read score into Quaverly file text without saving it. It converts the notes, builds them
 * into a windowless form and serialises the tracks. The result holds either an error with empty
 * text, or the text together with the summary.
 */
#include "import/imported_file.h"

#include "import/imported_score.h"
#include "application/files/score_builder.h"
#include "scoreformat/score_writer.h"
#include "application/files/windowless_score.h"

namespace quaverly {

ImportedFile importedFile(const CsoundScore& score) {
  ImportedFile file;
  const ImportedScore imported = importedScore(score);
  if (!imported.ok()) {
    file.error = imported.error;
    return file;
  }
  WindowlessScore windowless;
  buildScore(windowless.form(), imported.score);
  const ScoreText text = scoreText(windowless.form().tracks);
  if (!text.ok()) {
    const SaveRefusal& refusal = text.error();
    // The message names the track and column that could not be written, then the field and the
    // reason.
    file.error = "track " + std::to_string(refusal.track) + ", column " + std::to_string(refusal.column) + ": the " + refusal.field +
                 " " + refusal.why;
    return file;
  }
  file.text = text.value();
  file.summary = imported.summary;
  return file;
}

}  // namespace quaverly
