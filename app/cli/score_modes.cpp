/*
 * Runs --convert, --json and --from-json, each on a WindowlessScore. Any failure becomes one line
 * on standard error and exit 1. Convert opens IN and saves OUT, and json opens IN and writes
 * scoreJson of its form to standard output. From-json reads bytes from a file or standard input,
 * parses them with readSheetJson, builds the sheet into a fresh score and saves it.
 */
#include "cli/score_modes.h"

#include <QByteArray>
#include <iostream>

#include "application/files/score_files.h"
#include "application/files/score_json.h"
#include "application/files/windowless_score.h"
#include "cli/sheet_json.h"
#include "filesystem/file_io.h"

namespace quaverly::cli {

namespace {

// As large as the largest score file Open takes, in the longer JSON form.
constexpr std::size_t kLargestJsonFile = std::size_t{1} << 30;

int refused(const ModeCall& call, const std::string& message) {
  call.err << oneLine(message) << '\n';
  return kExitRefused;
}

// Adds a full stop when the reason lacks one: reason "bad key" for a.json becomes "Could not read
// "a.json".\n\nbad key.\n\nNothing was written.".
std::string jsonRefusal(const std::string& file, std::string why) {
  if (!why.empty() && why.back() != '.') why += '.';
  return "Could not read \"" + file + "\".\n\n" + why + "\n\nNothing was written.";
}

// A script's JSON through a pipe: "-" names standard input.
FileBytes readStandardInput(std::size_t mostBytes) {
  std::string bytes;
  char buffer[1 << 16];
  // The last, short read fails but gcount still holds its bytes, so the loop goes on while gcount
  // is positive. Input past mostBytes is refused after at most one 64 KiB chunk beyond the limit.
  while (std::cin.read(buffer, sizeof buffer) || std::cin.gcount() > 0) {
    bytes.append(buffer, static_cast<std::size_t>(std::cin.gcount()));
    if (bytes.size() > mostBytes) return failure(std::string("the input is too large to be a score"));
  }
  if (std::cin.bad()) return failure(std::string("standard input could not be read"));
  return bytes;
}

}  // namespace

int convertScore(const ModeCall& call) {
  WindowlessScore score;
  if (const std::string refusal = score.open(localPath(call.value)); !refusal.empty()) return refused(call, refusal);
  if (const std::string refusal = score.save(localPath(call.option(QStringLiteral("output")))); !refusal.empty())
    return refused(call, refusal);
  return kExitOk;
}

int printScoreJson(const ModeCall& call) {
  WindowlessScore score;
  if (const std::string refusal = score.open(localPath(call.value)); !refusal.empty()) return refused(call, refusal);
  const std::string json = scoreJson(score.form());
  call.out.write(json.data(), static_cast<std::streamsize>(json.size()));
  call.out.flush();
  // The stream is tested after the flush, so a failure to deliver the buffered JSON is also
  // reported.
  if (!call.out) return refused(call, "Could not write the score to standard output.");
  return kExitOk;
}

int buildScoreFromJson(const ModeCall& call) {
  // Only the exact value "-" means standard input; "standard input" is then shown in messages
  // where a path would be.
  const bool fromInput = call.value == QStringLiteral("-");
  const std::string in = fromInput ? std::string("standard input") : localPath(call.value);
  const FileBytes file = fromInput ? readStandardInput(kLargestJsonFile) : readWholeFile(in, kLargestJsonFile);
  if (!file.ok()) return refused(call, jsonRefusal(in, sentence(file.error())));
  const std::string& bytes = file.value();
  const SheetReading reading = readSheetJson(QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(bytes.size())));
  if (!reading.ok()) return refused(call, jsonRefusal(in, reading.error()));
  WindowlessScore score;
  // A refusal from buildSheet is framed as a failure to read the JSON, while a save failure is
  // reported in save's own words.
  if (const std::string refusal = buildSheet(score.form(), reading.value()); !refusal.empty())
    return refused(call, jsonRefusal(in, refusal));
  if (const std::string refusal = score.save(localPath(call.option(QStringLiteral("output")))); !refusal.empty())
    return refused(call, refusal);
  return kExitOk;
}

}  // namespace quaverly::cli
