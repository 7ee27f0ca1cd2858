// Open, Save and Save As, and the file dialog they share.
#include <new>

#include "core/form1.h"
#include "scorefile/file_io.h"
#include "scorefile/score_builder.h"
#include "scorefile/score_parser.h"
#include "scorefile/score_writer.h"

namespace quaverly {

namespace {

// Far beyond any score a person writes; it keeps a wrong file from filling memory.
constexpr std::size_t kLargestScoreFile = std::size_t{256} << 20;

FileDialogRequest scoreFileDialog(const std::string& title) {
  FileDialogRequest request;
  request.title = title;
  request.filters = {{"Text Files (*.sco)", "*.sco"}, {"All Files (*.*)", "*.*"}};
  request.filterIndex = 1;
  request.defaultSuffix = "sco";
  request.maxFileNameLength = 32767;
  return request;
}

std::string sentence(std::string text) {
  if (!text.empty() && text.front() >= 'a' && text.front() <= 'z') text.front() = static_cast<char>(text.front() - 'a' + 'A');
  if (!text.empty() && text.back() != '.') text += '.';
  return text;
}

std::string openFailure(const std::string& file, const std::string& why) {
  return "Could not open \"" + file + "\".\n\n" + sentence(why) + "\n\nThe score on screen is unchanged.";
}

std::string parseFailure(const std::string& file, const ScoreError& error) {
  const std::string where = error.line > 0 ? "Line " + std::to_string(error.line) + ": " : std::string{};
  return openFailure(file, where + error.what);
}

std::string saveRefusal(const std::string& file, const SaveRefusal& refusal) {
  return "Could not save \"" + file + "\".\n\nTrack " + refusal.track + ", column " +
         std::to_string(refusal.column) + " (\"" + refusal.columnName + "\"): the " + refusal.field + " " +
         refusal.why + ".\n\nNothing was written.";
}

std::string saveFailure(const std::string& file, const std::string& why) {
  return "Could not save \"" + file + "\".\n\n" + sentence(why) +
         "\n\nNothing was written: a file of that name is as it was.";
}

}  // namespace

std::string Form1::GetFile(const std::string& title) {
  fileName = platform_.files->ask(scoreFileDialog(title)).value_or(std::string{});
  return fileName;
}

void Form1::Command13_Click() {
  if (fileName.empty()) GetFile("Save As");
  saver();
}

void Form1::savea_Click() { Command13_Click(); }

void Form1::saveaa_Click() {
  GetFile("Save As");
  saver();
}

void Form1::Command14_Click() {
  const std::string previous = fileName;
  const std::string name = GetFile("Open");
  if (!name.empty()) {
    // Read and check the whole file first: a file that is no good leaves
    // everything as it was, the file name and the note-entry state included.
    auto refuse = [&](const std::string& message) {
      fileName = previous;
      platform_.messages->show({message, "Open", MessageButtons::Ok, MessageIcon::Warning});
    };
    ParsedScore parsed;
    try {
      const FileBytes file = readWholeFile(name, kLargestScoreFile);
      if (!file.ok()) return refuse(openFailure(name, file.error));
      parsed = parseScore(file.bytes);
    } catch (const std::bad_alloc&) {
      return refuse(openFailure(name, "there is not enough memory to read it"));
    }
    if (!parsed.ok()) return refuse(parseFailure(name, *parsed.error));
    buildScore(*this, parsed.score);
  }
  fileName = name;
  entry.choose(noteValue(NoteDuration::Quarter));
}

void Form1::opena_Click() { Command14_Click(); }

void Form1::saver() {
  if (fileName.empty()) return;
  const ScoreText score = scoreText(tracks);
  if (!score.ok()) {
    platform_.messages->show({saveRefusal(fileName, *score.refusal), "Save", MessageButtons::Ok, MessageIcon::Warning});
    return;
  }
  // Every cell of a written track has been read: its last column is current.
  for (const TrackList::Track& track : tracks.inTabOrder())
    if (track.grid.Cols() > 1) track.grid.setCol(track.grid.Cols() - 1);
  if (const std::string why = replaceFileContents(fileName, score.text); !why.empty())
    platform_.messages->show({saveFailure(fileName, why), "Save", MessageButtons::Ok, MessageIcon::Warning});
}

}  // namespace quaverly
