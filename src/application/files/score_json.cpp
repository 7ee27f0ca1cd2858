/*
 * Renders every track, in tab order, as hand-built JSON text. Each column gives its name, its note
 * and type when columnNote finds them, its width and, except for the Clef, its sheet texts.
 * appendJsonString escapes quotes, backslashes and control characters.
 */
#include "application/files/score_json.h"

#include "application/files/score_sheet.h"
#include "application/main_window.h"

namespace quaverly {

void appendJsonString(std::string& out, const std::string& text) {
  static constexpr char kHex[] = "0123456789abcdef";
  out += '"';
  for (const char c : text) {
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        if (static_cast<unsigned char>(c) < 0x20) {
          out += "\\u00";
          out += kHex[(c >> 4) & 0xF];
          out += kHex[c & 0xF];
        } else {
          out += c;  // cells hold UTF-8, which JSON takes as it is
        }
    }
  }
  out += '"';
}

namespace {

void appendColumn(std::string& out, const Grid& grid, int col) {
  out += "    {\"name\": ";
  appendJsonString(out, grid.textAt(kRowName, col));
  const std::optional<ColumnNote> shown = columnNote(grid, col);
  if (shown) {
    out += ", \"note\": ";
    out += std::to_string(shown->note);
    if (shown->type > 0) {
      out += ", \"type\": ";
      out += std::to_string(shown->type);
    }
  }
  out += ", \"width\": ";
  out += std::to_string(grid.ColWidth(col));
  // A column with no note, or with any note other than the Clef, writes its texts.
  if (!shown || shown->note != kClefIndex) {
    for (const SheetText& t : kSheetTexts) {
      out += ", \"";
      out += t.key;
      out += "\": ";
      appendJsonString(out, grid.textAt(t.row, col));
    }
  }
  out += '}';
}

}  // namespace

std::string scoreJson(const MainWindow& form) {
  std::string out = "{\"tracks\": [";
  const auto tracks = form.tracks.inTabOrder();
  std::size_t cells = 0;
  for (const TrackList::Track& track : tracks) cells += static_cast<std::size_t>(track.grid.Cols());
  // The reserve allows 160 bytes per column plus 64 to limit reallocations; it only sets capacity.
  out.reserve(64 + cells * 160);
  bool firstTrack = true;
  for (const TrackList::Track& track : tracks) {
    out += firstTrack ? "\n  {\"number\": " : ",\n  {\"number\": ";
    firstTrack = false;
    out += std::to_string(track.number);
    out += ", \"columns\": [";
    for (int col = 0; col < track.grid.Cols(); ++col) {
      out += col == 0 ? "\n" : ",\n";
      appendColumn(out, track.grid, col);
    }
    // An empty column list closes as "[]" with no newline.
    out += track.grid.Cols() > 0 ? "\n  ]}" : "]}";
  }
  out += tracks.empty() ? "]" : "\n]";
  out += ", \"selected\": ";
  const int selected = form.tracks.selectedNumber();
  // A selected number of 0 or less is written as null.
  out += selected > 0 ? std::to_string(selected) : std::string("null");
  out += "}\n";
  return out;
}

}  // namespace quaverly
