/*
 * Turns JSON bytes into a ScoreSheet. Qt parses the bytes, then sheetOf walks the document,
 * checking each object's keys and each value's kind. A failed check throws JsonError with a path
 * such as "tracks[2].columns[0].width", and readSheetJson catches it as a failed SheetReading. A
 * syntax error is reported instead by the line and column worked out from Qt's byte offset.
 */
#include "cli/sheet_json.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QJsonValue>
#include <cmath>
#include <limits>

#include "model/number_text.h"

namespace quaverly::cli {

namespace {

class JsonError {
 public:
  explicit JsonError(std::string why) : why(std::move(why)) {}
  std::string why;
};

[[noreturn]] void refuse(const std::string& where, const std::string& why) { throw JsonError(where + ": " + why); }

// The first key outside known stops the reading, even when every other key is fine.
void onlyKnownKeys(const QJsonObject& object, std::initializer_list<const char*> known, const std::string& where) {
  for (auto it = object.begin(); it != object.end(); ++it) {
    if (std::none_of(known.begin(), known.end(), [&](const char* k) { return it.key() == QLatin1String(k); }))
      refuse(where, "unknown key \"" + it.key().toStdString() + "\"");
  }
}

QJsonObject objectAt(const QJsonValue& v, const std::string& where) {
  if (!v.isObject()) refuse(where, "an object {...} is expected");
  return v.toObject();
}

QJsonArray arrayAt(const QJsonValue& v, const std::string& where) {
  if (!v.isArray()) refuse(where, "a list [...] is expected");
  return v.toArray();
}

// Refuses non-numbers, fractions such as 2.5, and magnitudes past INT_MAX, while 3.0 gives 3. A
// missing key reads as undefined, which is not a double, so it is refused too.
int wholeNumber(const QJsonValue& v, const std::string& where) {
  const double d = v.toDouble();
  if (!v.isDouble() || d != std::floor(d) || std::fabs(d) > std::numeric_limits<int>::max())
    refuse(where, "a whole number is expected");
  return static_cast<int>(d);
}

// Only an absent key gives nothing; null or any other non-number is refused by wholeNumber under
// the path where.key.
std::optional<int> optionalNumber(const QJsonObject& o, const char* key, const std::string& where) {
  const QJsonValue v = o.value(QLatin1String(key));
  if (v.isUndefined()) return std::nullopt;
  return wholeNumber(v, where + "." + key);
}

// Texts stand as given; a number is written as the program writes numbers into cells.
std::optional<std::string> optionalText(const QJsonObject& o, const char* key, const std::string& where) {
  // A number such as 0.5 is written through numberText; booleans, null, objects and lists are
  // refused.
  const QJsonValue v = o.value(QLatin1String(key));
  if (v.isUndefined()) return std::nullopt;
  if (v.isString()) return v.toString().toStdString();
  if (v.isDouble()) return numberText(v.toDouble());
  refuse(where + "." + key, "a text is expected");
}

SheetColumn columnOf(const QJsonValue& value, const std::string& where) {
  const QJsonObject o = objectAt(value, where);
  onlyKnownKeys(o, {"name", "note", "type", "width", "length", "amplitude", "frequency", "attack", "release", "other"},
                where);
  SheetColumn c;
  c.name = optionalText(o, "name", where);
  c.note = optionalNumber(o, "note", where);
  c.type = optionalNumber(o, "type", where);
  c.width = optionalNumber(o, "width", where);
  // Each text slot i is filled from the key kSheetTexts[i] names, keeping texts and kSheetTexts
  // paired by index.
  for (std::size_t i = 0; i < kSheetTexts.size(); ++i) c.texts[i] = optionalText(o, kSheetTexts[i].key, where);
  return c;
}

// The document must be an object with a tracks list, and each track needs a whole number and a
// columns list. If selected is missing or null, sheet.selected is left untouched.
ScoreSheet sheetOf(const QJsonDocument& document) {
  if (!document.isObject()) refuse("the document", "an object {\"tracks\": [...]} is expected");
  const QJsonObject root = document.object();
  onlyKnownKeys(root, {"tracks", "selected"}, "the document");
  ScoreSheet sheet;
  const QJsonArray tracks = arrayAt(root.value(QLatin1String("tracks")), "tracks");
  sheet.tracks.reserve(static_cast<std::size_t>(tracks.size()));
  for (qsizetype t = 0; t < tracks.size(); ++t) {
    const std::string where = "tracks[" + std::to_string(t) + "]";
    const QJsonObject track = objectAt(tracks[t], where);
    onlyKnownKeys(track, {"number", "columns"}, where);
    // The track is appended before its fields are read, but any failure throws past the whole
    // sheet, so a half-read track is never returned.
    SheetTrack& out = sheet.tracks.emplace_back();
    out.number = wholeNumber(track.value(QLatin1String("number")), where + ".number");
    const QJsonArray columns = arrayAt(track.value(QLatin1String("columns")), where + ".columns");
    out.columns.reserve(static_cast<std::size_t>(columns.size()));
    for (qsizetype c = 0; c < columns.size(); ++c)
      out.columns.push_back(columnOf(columns[c], where + ".columns[" + std::to_string(c) + "]"));
  }
  const QJsonValue selected = root.value(QLatin1String("selected"));
  if (!selected.isUndefined() && !selected.isNull()) sheet.selected = wholeNumber(selected, "selected");
  return sheet;
}

// Qt reports a byte offset; people look for a line and a column.
std::string position(const QByteArray& json, qsizetype offset) {
  int line = 1;
  qsizetype lineStart = 0;
  for (qsizetype i = 0; i < offset && i < json.size(); ++i)
    if (json[i] == '\n') {
      ++line;
      lineStart = i + 1;
    }
  return "Line " + std::to_string(line) + ", column " + std::to_string(offset - lineStart + 1);
}

}  // namespace

SheetReading readSheetJson(const QByteArray& json) {
  QJsonParseError error;
  const QJsonDocument document = QJsonDocument::fromJson(json, &error);
  // Syntax is checked first, so sheetOf meets only a well-formed document.
  if (error.error != QJsonParseError::NoError)
    return failure(position(json, error.offset) + ": " + error.errorString().toStdString());
  try {
    return sheetOf(document);
  } catch (const JsonError& e) {
    return failure(e.why);
  }
}

}  // namespace quaverly::cli
