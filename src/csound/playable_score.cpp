#include "csound/playable_score.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>
#include <vector>

#include "scoreformat/score_fields.h"

namespace quaverly::csound {

namespace {

// The fields of an `i` line up to the release: p1 (with its "i"), start,
// length, amplitude, frequency, attack, release.
constexpr std::size_t kAmplitude = 3, kAttack = 5, kRelease = 6, kFields = 7;
struct Fallback {
  std::size_t field;
  PlayedField played;
};
constexpr std::array<Fallback, 3> kFallbacks{
    {{kAmplitude, PlayedField::Amplitude}, {kAttack, PlayedField::Attack}, {kRelease, PlayedField::Release}}};

// Times closer than this are the same time.
constexpr double kSameTime = 1e-9;

// A start time moved earlier, written so that Csound reads back the same value.
std::string secondsText(double value) {
  char buffer[32];
  const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
  return ec == std::errc{} ? std::string(buffer, end) : std::string("0");
}

struct Line {
  std::vector<std::string_view> fields;  // the first kFields fields, as many as there are
  std::string_view rest;                 // from the field after the release to the line's end
};

// Cuts the line at blanks; Csound does the same, and a ";" begins a comment.
Line cut(std::string_view line) {
  Line out;
  std::size_t at = 0;
  const std::size_t comment = std::min(line.find(';'), line.size());
  while (out.fields.size() < kFields) {
    while (at < comment && isBlank(line[at])) ++at;
    if (at >= comment) break;
    std::size_t end = at;
    while (end < comment && !isBlank(line[end])) ++end;
    out.fields.push_back(line.substr(at, end - at));
    at = end;
  }
  out.rest = at < line.size() ? line.substr(at) : std::string_view{};
  return out;
}

std::optional<int> instrumentOf(std::string_view p1) {
  int n = 0;
  const auto [end, ec] = std::from_chars(p1.data() + 1, p1.data() + p1.size(), n);
  if (ec != std::errc{} || end != p1.data() + p1.size()) return std::nullopt;
  return n;
}

}  // namespace

std::string_view playableField(std::string_view text, PlayedField field) {
  const std::string_view trimmed = trimBlanks(text);
  if (fieldNumber(trimmed)) return trimmed;
  return field == PlayedField::Amplitude ? "70" : "0";
}

PlayableScore playableScore(std::string_view savedText, double from) {
  PlayableScore out;
  out.text.reserve(savedText.size());
  while (!savedText.empty()) {
    std::size_t lineEnd = savedText.find('\n');
    std::string_view line = savedText.substr(0, lineEnd);
    savedText.remove_prefix(lineEnd == std::string_view::npos ? savedText.size() : lineEnd + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);

    Line parts = cut(line);
    const std::optional<int> instrument =
        parts.fields.size() >= 3 && parts.fields[0].front() == 'i' ? instrumentOf(parts.fields[0]) : std::nullopt;
    if (!instrument) continue;  // the header comments and empty lines say nothing to Csound
    const std::optional<double> start = fieldNumber(parts.fields[1]);
    const std::optional<double> length = fieldNumber(parts.fields[2]);
    if (!start || !length) continue;  // Save never writes such a line
    // The start was written with 15 significant digits, the time to play
    // from is the unrounded sum of the lengths before a column.
    if (*start < from - kSameTime) continue;

    std::vector<std::string> fields(parts.fields.begin(), parts.fields.end());
    fields.resize(kFields);
    for (const Fallback& f : kFallbacks) fields[f.field] = std::string(playableField(fields[f.field], f.played));
    if (from > 0) fields[1] = secondsText(std::max(*start - from, 0.0));

    for (std::size_t i = 0; i < fields.size(); ++i) {
      if (i > 0) out.text += ' ';
      out.text += fields[i];
    }
    if (!parts.rest.empty() && !isBlank(parts.rest.front())) out.text += ' ';
    out.text += parts.rest;
    out.text += '\n';

    out.instruments.insert(*instrument);
    // A negative length holds the note in Csound until the score ends.
    out.end = std::max(out.end, std::max(*start - from, 0.0) + std::max(*length, 0.0));
    ++out.notes;
  }
  return out;
}

}  // namespace quaverly::csound
