#pragma once
// Reading the JSON form of a score (see application/files/score_json.h) into a
// sheet, with Qt's JSON parser. Every key is checked: a key the form does not
// know is refused rather than ignored, so a misspelt one is not lost silently.
#include <QByteArray>
#include <string>

#include "application/files/score_sheet.h"

namespace quaverly::cli {

struct SheetReading {
  ScoreSheet sheet;
  std::string error;  // where and why ("Line 3, column 7: ..." or "tracks[0].number: ..."); empty when read
  bool ok() const { return error.empty(); }
};

SheetReading readSheetJson(const QByteArray& json);

}  // namespace quaverly::cli
