#pragma once
// Reading the JSON form of a score (see application/files/score_json.h) into a
// sheet, with Qt's JSON parser. Every key is checked: a key the form does not
// know is refused rather than ignored, so a misspelt one is not lost silently.
#include <QByteArray>
#include <string>

#include "application/files/score_sheet.h"
#include "model/result.h"

namespace quaverly::cli {

// The sheet, or where and why it was refused ("Line 3, column 7: ..." or
// "tracks[0].number: ...").
using SheetReading = Result<ScoreSheet, std::string>;

SheetReading readSheetJson(const QByteArray& json);

}  // namespace quaverly::cli
