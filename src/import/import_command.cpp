/*
 * Ties the File menu's import entry to run(). run() asks for a file and reads it, then lets the
 * import dialog confirm each instrument's choice with previews. It converts the score, replaces
 * the score on screen as one step of the history, and shows a summary. Each refusal along the way
 * shows a warning and leaves the score on screen unchanged.
 */
#include "import/import_command.h"

#include "application/main_window.h"
#include "model/note_table.h"
#include "model/note_values.h"
#include "application/files/score_builder.h"

namespace quaverly {

namespace {

constexpr const char* kTitle = "Import Csound Score";

FileDialogRequest importFileDialog() {
  FileDialogRequest request;
  request.title = kTitle;
  request.filters = {{"Csound Files (*.csd *.sco)", "*.csd *.sco"}, {"All Files (*.*)", "*.*"}};
  request.filterIndex = 1;
  request.maxFileNameLength = 32767;
  request.existingFile = true;
  return request;
}

// For example, "no score" becomes "No score.". Only ASCII lowercase is capitalised, and text
// ending in a line end, such as Csound's messages, gets no full stop.
std::string sentence(std::string text) {
  if (!text.empty() && text.front() >= 'a' && text.front() <= 'z') text.front() = static_cast<char>(text.front() - 'a' + 'A');
  if (!text.empty() && text.back() != '.' && text.back() != '\n') text += '.';
  return text;
}

}  // namespace

CsoundImportCommand::CsoundImportCommand(MainWindow& form, ImportDialogPort& dialog) : form_(form), dialog_(dialog) {
  menuItem.setCaption("&Import Csound Score...");
  chosen_ = menuItem.Click.connect([this] { run(); });
}

void CsoundImportCommand::run() {
  MessageBoxPort& messages = *form_.platform().messages;
  auto refuse = [&](const std::string& file, const std::string& why) {
    messages.show({"Could not import \"" + file + "\".\n\n" + sentence(why) + "\n\nThe score on screen is unchanged.",
                   kTitle, MessageButtons::Ok, MessageIcon::Warning});
  };

  const std::optional<std::string> path = form_.platform().files->ask(importFileDialog());
  // A cancelled dialog or an empty path does nothing.
  if (!path || path->empty()) return;

  CsoundScoreReading reading = readCsoundScoreFile(*path);
  if (!reading.ok()) return refuse(*path, reading.error);
  CsoundScore& score = *reading.score;

  NoteNames names;
  NoteFreqs freqs;
  // The note tables are filled once. The preview lambda captures them and score by reference,
  // which holds only while dialog_.ask runs.
  fillNoteTable(names, freqs);
  ImportDialogRequest request;
  request.fileName = *path;
  request.score = &score;
  request.preview = [&](std::size_t instrument, const InstrumentChoice& choice) {
    return previewNotes(score, score.instruments.at(instrument), choice, kPreviewNotes, names, freqs);
  };
  const std::optional<std::vector<InstrumentChoice>> choices = dialog_.ask(request);
  if (!choices) return;
  // The loop stops at the shorter of the two lists. Only a choice the user actually changed is
  // replaced and marked User; the others keep their source.
  for (std::size_t i = 0; i < score.instruments.size() && i < choices->size(); ++i) {
    InstrumentChoice& choice = score.instruments[i].choice;
    if ((*choices)[i].pitch != choice.pitch || (*choices)[i].amplitudeField != choice.amplitudeField)
      choice = {(*choices)[i].pitch, (*choices)[i].amplitudeField, PitchSource::User};
  }

  const ImportedScore imported = importedScore(score);
  // Conversion can still fail after the dialog, for example when it needs too many tracks or
  // columns.
  if (!imported.ok()) return refuse(*path, imported.error);
  // One step of the history, as Open is: Undo brings back the score on screen with its file name.
  form_.replaceScore("Import", [&] {
    buildScore(form_, imported.score);
    // No file name: Save asks for one, so the original is never written over.
    form_.fileName.clear();
    form_.entry.choose(noteValue(NoteDuration::Quarter));  // as after Open
    return true;
  });
  std::string summary = imported.summary;
  // A line Csound could not read is one it does not play either; the user hears why.
  if (!score.csoundMessages.empty()) summary += "\n\nCsound said:\n" + score.csoundMessages;
  messages.show({summary, kTitle, MessageButtons::Ok, MessageIcon::Information});
}

}  // namespace quaverly
