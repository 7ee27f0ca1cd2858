/*
 * Imports from the command line. It reads the file, applies the overrides to every instrument and
 * converts the notes. It then builds them into a windowless score and saves that to out. A refusal
 * from save is returned as it stands; other refusals get the framing below.
 */
#include "import/import_to_file.h"

#include "import/imported_score.h"
#include "application/files/score_builder.h"
#include "application/files/score_files.h"
#include "application/files/windowless_score.h"

namespace quaverly {

FileImport importToFile(const std::string& in, const std::string& out, const ChoiceOverrides& overrides) {
  auto refused = [&](const std::string& why) {
    return FileImport{false, "Could not import \"" + in + "\".\n\n" + sentence(why) + "\n\nNothing was written."};
  };
  CsoundScoreReading reading = readCsoundScoreFile(in);
  if (!reading.ok()) return refused(reading.error);
  applyOverrides(*reading.score, overrides);
  const ImportedScore imported = importedScore(*reading.score);
  if (!imported.ok()) return refused(imported.error);
  WindowlessScore score;
  buildScore(score.form(), imported.score);
  if (const std::string refusal = score.save(out); !refusal.empty()) return {false, refusal};
  // When the summary has no line end, find gives npos and substr keeps the whole summary.
  return {true, imported.summary.substr(0, imported.summary.find('\n'))};
}

}  // namespace quaverly
