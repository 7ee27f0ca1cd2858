#pragma once
// The score in the JSON form that `--json` prints and `--from-json` reads:
// {"tracks": [{"number": 1, "columns": [{"name": "Clef", "note": -1,
// "width": 620}, {"name": "A 1", "note": 25, "type": 3, "width": 412,
// "length": "1", "amplitude": "70", "frequency": "440", "attack": "0",
// "release": "0", "other": ""}]}], "selected": 1}
// with one column to a line. The Clef has no type and no texts.
#include <string>

namespace quaverly {

class MainWindow;

std::string scoreJson(const MainWindow& form);

// The text as a JSON string, quotes included.
void appendJsonString(std::string& out, const std::string& text);

}  // namespace quaverly
