/*
 * Turns a Csound score or unified file into instruments, each with a chosen pitch field, unit and
 * amplitude field. readCsoundScoreFile loads the bytes and any .orc of the same stem.
 * readCsoundScore then takes the score out of a unified file, has Csound's sorter expand it,
 * parses the sorted statements and groups the notes by instrument. Each instrument takes its pitch
 * from the orchestra when the orchestra gives one, and otherwise from its values. Every failure
 * comes back as a reading with only error set; applyOverrides is applied afterwards to a score
 * that was read.
 */
#include "import/csound_score.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <numeric>

#include "import/csd_text.h"
#include "import/csound_sorter.h"
#include "import/orchestra_pitch.h"
#include "import/sorted_numbers.h"
#include "filesystem/file_io.h"

namespace quaverly {

namespace {

// The score stays empty, so ok() is false and the caller shows the reason.
CsoundScoreReading refused(std::string why) {
  CsoundScoreReading reading;
  reading.error = std::move(why);
  return reading;
}

// For example "Csound could not read the score" becomes that sentence, then ". Csound said:" and
// Csound's lines; with no messages the sentence is left bare.
std::string withCsoundsWords(std::string why, const std::string& messages) {
  if (!messages.empty()) why += ". Csound said:\n" + messages;
  return why;
}

void groupByInstrument(CsoundScore& score) {
  std::map<int, ScoreInstrument> byNumber;
  const std::vector<CsoundNote>& notes = score.sorted.notes;
  for (std::size_t i = 0; i < notes.size(); ++i) {
    // The int cast keeps only the whole part of p1, so notes of instrument 1.1 and 1.2 share
    // instrument 1.
    ScoreInstrument& instrument = byNumber[static_cast<int>(notes[i].instrument)];
    instrument.notes.push_back(i);
    // Fields start at p4, so a note with 3 fields reaches p6; the largest such value over all
    // notes is the instrument's last field.
    instrument.lastField = std::max(instrument.lastField, 3 + static_cast<int>(notes[i].fields.size()));
  }
  for (auto& [number, instrument] : byNumber) {
    instrument.number = number;
    // Sections and held notes keep Csound's order within a section; the whole line is ordered here.
    std::stable_sort(instrument.notes.begin(), instrument.notes.end(),
                     [&](std::size_t a, std::size_t b) { return notes[a].start < notes[b].start; });
    // The map entry can be moved from because the map is dropped when the function returns.
    score.instruments.push_back(std::move(instrument));
  }
}

}  // namespace

// Amplitude is p4 unless pitch is in p4, in which case it is p5. For example, pitch 5 with
// lastField 4 gives 4, and pitch 4 with lastField 4 gives 0 because no note reaches p5.
int amplitudeFieldFor(int pitchField, int lastField) {
  const int field = pitchField == 4 ? 5 : 4;
  return field <= lastField ? field : 0;
}

std::vector<std::optional<double>> fieldValues(const CsoundScore& score, const ScoreInstrument& instrument, int field) {
  std::vector<std::optional<double>> values;
  if (field < 4) return values;
  // Field 4 is index 0. Notes too short for the field are skipped, so the result can be shorter
  // than instrument.notes.
  const std::size_t at = static_cast<std::size_t>(field - 4);
  for (const std::size_t i : instrument.notes) {
    const std::vector<std::string>& fields = score.sorted.notes[i].fields;
    if (at < fields.size()) values.push_back(sortedNumber(fields[at]));
  }
  return values;
}

PitchChoice guessedPitch(const CsoundScore& score, const ScoreInstrument& instrument) {
  std::vector<std::vector<std::optional<double>>> byField;
  // byField[0] holds p4. An instrument whose notes stop at p3 hands guessPitch an empty list.
  for (int field = 4; field <= instrument.lastField; ++field) byField.push_back(fieldValues(score, instrument, field));
  return guessPitch(byField);
}

void applyOverrides(CsoundScore& score, const ChoiceOverrides& overrides) {
  // When nothing is overridden, each instrument's choice and its source stay as they were read.
  if (!overrides.unit && !overrides.pitchField && !overrides.amplitudeField) return;
  for (ScoreInstrument& instrument : score.instruments) {
    InstrumentChoice& choice = instrument.choice;
    if (overrides.pitchField) {
      choice.pitch.field = *overrides.pitchField;
      // A new pitch field gets a unit guessed from its own values first. The unit override on the
      // next line is applied after it, so it wins.
      choice.pitch.unit = unitOfLook(pitchLook(fieldValues(score, instrument, choice.pitch.field)));
    }
    if (overrides.unit) choice.pitch.unit = *overrides.unit;
    choice.amplitudeField = overrides.amplitudeField ? *overrides.amplitudeField
                                                     : amplitudeFieldFor(choice.pitch.field, instrument.lastField);
    // Every instrument is marked User, even when only the unit was given.
    choice.source = PitchSource::User;
  }
}

CsoundScoreReading readCsoundScore(std::string_view bytes, const std::string& folder,
                                   std::optional<std::string_view> orchestra) {
  std::string_view scoreText = bytes;
  if (isCsd(bytes)) {
    const CsdParts parts = csdParts(bytes);
    if (!parts.score) return refused("the Csound file has no score (no <CsScore> section)");
    if (!parts.scoreProgram.empty())
      return refused("its score is written by the program \"" + parts.scoreProgram +
                     "\" (<CsScore bin=...>), which the import does not run");
    scoreText = *parts.score;
    // The unified file's own orchestra replaces the one passed in. When the file has no
    // <CsInstruments>, that leaves no orchestra at all.
    orchestra = parts.orchestra;
  }
  // Only the score must be text: a unified file may carry binary data beside it
  // (a front end's widget panel, for one), which Csound itself passes over.
  if (scoreText.find('\0') != std::string_view::npos)
    return refused("the file holds a NUL byte, so it is not a score text");

  // The folder lets the sorter find the score's #include files.
  const SorterRun run = sortScore(scoreText, folder);
  if (!run.ok) return refused(withCsoundsWords("Csound could not read the score", run.messages));

  CsoundScore score;
  score.sorted = readSortedScore(run.output);
  score.csoundMessages = run.messages;
  // The sorter may succeed yet leave no numbered-instrument notes; that case is also refused, with
  // Csound's messages attached.
  if (score.sorted.notes.empty())
    return refused(withCsoundsWords("the file holds no notes of numbered instruments, so it is not a score to import",
                                    run.messages));
  groupByInstrument(score);
  // Without an orchestra the map is empty, so every instrument is guessed from its values.
  const std::map<int, PitchChoice> told = orchestra ? orchestraPitch(*orchestra) : std::map<int, PitchChoice>{};
  for (ScoreInstrument& instrument : score.instruments) {
    InstrumentChoice& choice = instrument.choice;
    if (const auto it = told.find(instrument.number); it != told.end()) {
      choice.pitch = it->second;
      choice.source = PitchSource::Orchestra;
    } else {
      // source keeps its default, Values.
      choice.pitch = guessedPitch(score, instrument);
    }
    // Amplitude is always derived after the pitch is settled, so it never lands on the pitch
    // field.
    choice.amplitudeField = amplitudeFieldFor(choice.pitch.field, instrument.lastField);
  }
  CsoundScoreReading reading;
  reading.score = std::move(score);
  return reading;
}

CsoundScoreReading readCsoundScoreFile(const std::string& path) {
  const FileBytes file = readWholeFile(path, kLargestCsoundFile);
  if (!file.ok()) return refused(file.error());
  // A score kept apart from its orchestra usually has it beside it, by the same name.
  std::filesystem::path orchestraPath(path);
  // For example, piece.sco gives piece.orc.
  orchestraPath.replace_extension(".orc");
  std::optional<std::string_view> orchestra;
  std::optional<FileBytes> orchestraFile;
  std::error_code error;
  // The comparison keeps a file that already ends in .orc from being read as its own orchestra.
  // The error_code form of is_regular_file treats a failed check as no file instead of throwing.
  if (orchestraPath != std::filesystem::path(path) && std::filesystem::is_regular_file(orchestraPath, error)) {
    // orchestraFile owns the bytes that orchestra views, so it is declared outside the if to
    // outlive the call below. A failed read is ignored and the pitches are then guessed.
    orchestraFile.emplace(readWholeFile(orchestraPath.string(), kLargestCsoundFile));
    if (orchestraFile->ok()) orchestra = orchestraFile->value();
  }
  // A bare file name has an empty parent_path, which the sorter takes as the current folder.
  return readCsoundScore(file.value(), std::filesystem::path(path).parent_path().string(), orchestra);
}

}  // namespace quaverly
