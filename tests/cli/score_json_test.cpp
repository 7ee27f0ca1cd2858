// The JSON form of a score: what --json prints for a score as Open reads it,
// and what --from-json builds from such a text, both ways round.
#include <gtest/gtest.h>

#include <string>

#include "application/files/score_json.h"
#include "application/files/score_sheet.h"
#include "application/files/windowless_score.h"
#include "cli/sheet_json.h"
#include "support/temp_folder.h"

namespace quaverly::cli {
namespace {

using quaverly::testing::readBytes;
using quaverly::testing::TempFolder;
using quaverly::testing::writeBytes;

// One case of JsonForm: the bytes of a score file and the exact text scoreJson must print once
// Open has read them. The name becomes the suffix of the test's name.
struct ScoreAndJson {
  const char* name;
  const char* score;  // a score file
  const char* json;   // the score as --json prints it
  // Lets gtest print only the case's name when a test fails, instead of the raw score and JSON
  // strings.
  friend void PrintTo(const ScoreAndJson& c, std::ostream* os) { *os << c.name; }
};

// As the expected texts show, each score line holds track, start, length, amplitude, frequency,
// attack and release, and the rest of the line becomes other. In RestsInAGap the first note ends
// at 0 + 4 = 4 and the next starts at 11, so the 7-beat gap becomes rests of 4, 2 and 1. Types
// follow the length (4 is 1, 2 is 2, 1 is 3, 0.5 is 4, 0.25 is 5, 0.125 is 6), and "selected" is
// the first track's number. The third JSON is three adjacent literals, so the two-byte letter goes
// in as escapes.
const ScoreAndJson kScores[] = {
    {"TwoNotes", "i1 0 1 70 440 0 0\r\ni1 1 0.5 70 523.25113 0 0\r\n",
     R"({"tracks": [
  {"number": 1, "columns": [
    {"name": "Clef", "note": -1, "width": 620},
    {"name": "A 1", "note": 25, "type": 3, "width": 412, "length": "1", "amplitude": "70", "frequency": "440", "attack": "0", "release": "0", "other": ""},
    {"name": "C 2", "note": 28, "type": 4, "width": 412, "length": "0.5", "amplitude": "70", "frequency": "523.25113", "attack": "0", "release": "0", "other": ""}
  ]}
], "selected": 1}
)"},
    // A gap of 7 beats is a whole, a half and a quarter rest, with the boxes' defaults.
    {"RestsInAGap", "i1 0 4 60 110 1 2 x\ni1 11 0.125 60 16744.03618 1 2\n",
     R"({"tracks": [
  {"number": 1, "columns": [
    {"name": "Clef", "note": -1, "width": 620},
    {"name": "A -1", "note": 1, "type": 1, "width": 727, "length": "4", "amplitude": "60", "frequency": "110", "attack": "1", "release": "2", "other": "x"},
    {"name": "1 R", "note": 89, "type": 1, "width": 727, "length": "4", "amplitude": "70", "frequency": "-1", "attack": "0", "release": "0", "other": ""},
    {"name": "1/2 R", "note": 90, "type": 2, "width": 547, "length": "2", "amplitude": "70", "frequency": "-1", "attack": "0", "release": "0", "other": ""},
    {"name": "1/4 R", "note": 91, "type": 3, "width": 412, "length": "1", "amplitude": "70", "frequency": "-1", "attack": "0", "release": "0", "other": ""},
    {"name": "C 7", "note": 88, "type": 6, "width": 412, "length": "0.125", "amplitude": "60", "frequency": "16744.03618", "attack": "1", "release": "2", "other": ""}
  ]}
], "selected": 1}
)"},
    // Tracks in the order of the file; texts with quotes, a backslash, a tab and a letter beyond ASCII.
    {"TwoTracksAndTexts", "i4 0 2 70 445 0 0 say \"hi\" \\ \t\xc3\xa9 ;c\ni2 0 0.25 a 220 b c\n",
     R"({"tracks": [
  {"number": 4, "columns": [
    {"name": "Clef", "note": -1, "width": 620},
    {"name": "A# 1", "note": 26, "type": 2, "width": 547, "length": "2", "amplitude": "70", "frequency": "445", "attack": "0", "release": "0", "other": "say \"hi\" \\ \t)"
     "\xc3\xa9"
     R"( ;c"}
  ]},
  {"number": 2, "columns": [
    {"name": "Clef", "note": -1, "width": 620},
    {"name": "A 0", "note": 13, "type": 5, "width": 412, "length": "0.25", "amplitude": "a", "frequency": "220", "attack": "b", "release": "c", "other": ""}
  ]}
], "selected": 4}
)"},
};

// A fresh TempFolder per test, so each case writes its own in.sco and saved copies.
class JsonForm : public ::testing::TestWithParam<ScoreAndJson> {
 protected:
  TempFolder folder;
};

// Open, then print: an empty message from open counts as success, and the printed text must match
// the case byte for byte.
TEST_P(JsonForm, IsWhatOpenReads) {
  const std::string in = folder.file("in.sco");
  writeBytes(in, GetParam().score);
  WindowlessScore score;
  ASSERT_EQ(score.open(in), "");
  EXPECT_EQ(scoreJson(score.form()), GetParam().json);
}

// Round trip: the opened file, saved again, gives the reference bytes. The case's JSON is then
// read, built into an empty score, printed and saved, and both the print and the saved bytes must
// equal their references.
TEST_P(JsonForm, BuildsTheSameScoreBack) {
  const std::string in = folder.file("in.sco"), viaFile = folder.file("file.sco"), viaJson = folder.file("json.sco");
  writeBytes(in, GetParam().score);
  WindowlessScore opened;
  ASSERT_EQ(opened.open(in), "");
  ASSERT_EQ(opened.save(viaFile), "");

  const SheetReading reading = readSheetJson(QByteArray(GetParam().json));
  ASSERT_TRUE(reading.ok()) << reading.error();
  WindowlessScore built;
  ASSERT_EQ(buildSheet(built.form(), reading.value()), "");
  EXPECT_EQ(scoreJson(built.form()), GetParam().json);
  ASSERT_EQ(built.save(viaJson), "");
  // Comparing with a copy that save wrote, not with the input, makes the check about what building
  // keeps rather than how the input was spelled.
  EXPECT_EQ(readBytes(viaJson), readBytes(viaFile));
  // Building from the JSON must leave no unexpected messages on the built score.
  EXPECT_TRUE(built.unexpectedMessages().empty());
}

// Names each instance after its case, for example Scores/JsonForm.IsWhatOpenReads/TwoNotes.
INSTANTIATE_TEST_SUITE_P(Scores, JsonForm, ::testing::ValuesIn(kScores),
                         [](const auto& info) { return std::string(info.param.name); });

// What a script may leave out is made as a click makes it: the name, picture
// and width from the note, the note from the name or the frequency, the note
// type from the length, the texts from the boxes' defaults and the palette.
struct Derived {
  const char* given;     // one column of track 1
  const char* expected;  // that column as --json prints it
  friend void PrintTo(const Derived& d, std::ostream* os) { *os << d.given; }
};

class JsonColumnsLeftOut : public ::testing::TestWithParam<Derived> {};

// Wraps the given column text in a one-track document with no "selected", builds it and looks for
// the expected column as a whole printed line: four spaces, the text, then a newline. A column
// followed by another ends in a comma, so only the Clef case's expected text carries one.
TEST_P(JsonColumnsLeftOut, AreMadeAsAClickMakesThem) {
  const std::string json = std::string(R"({"tracks": [{"number": 1, "columns": [)") + GetParam().given + "]}]}";
  const SheetReading reading = readSheetJson(QByteArray::fromStdString(json));
  ASSERT_TRUE(reading.ok()) << reading.error();
  WindowlessScore built;
  ASSERT_EQ(buildSheet(built.form(), reading.value()), "");
  const std::string printed = scoreJson(built.form());
  const std::string line = std::string("    ") + GetParam().expected + "\n";
  EXPECT_NE(printed.find(line), std::string::npos) << printed;
}

// Each case leaves out fields that building fills in. A note of 25 gets the name A 1, frequency
// 440, type 3 and length 1, and a name C 2 with length 0.5 gets note 28 and type 4. Frequency 445
// picks note 26, A# 1, and the JSON numbers 3 and 1000.5 are printed as texts. Frequency -1 with
// length 2, or with type 6, picks the matching rest. A given width is kept, and the Clef takes
// note -1 from its name.
INSTANTIATE_TEST_SUITE_P(
    Columns, JsonColumnsLeftOut,
    ::testing::Values(
        Derived{R"({"note": 25})",
                R"({"name": "A 1", "note": 25, "type": 3, "width": 412, "length": "1", "amplitude": "70", "frequency": "440", "attack": "0", "release": "0", "other": ""})"},
        Derived{R"({"note": 25, "type": 1})",
                R"({"name": "A 1", "note": 25, "type": 1, "width": 727, "length": "4", "amplitude": "70", "frequency": "440", "attack": "0", "release": "0", "other": ""})"},
        Derived{R"({"name": "C 2", "length": "0.5", "other": "x"})",
                R"({"name": "C 2", "note": 28, "type": 4, "width": 412, "length": "0.5", "amplitude": "70", "frequency": "523.25113", "attack": "0", "release": "0", "other": "x"})"},
        Derived{R"({"frequency": "445", "length": 3, "amplitude": 1000.5})",
                R"({"name": "A# 1", "note": 26, "type": 1, "width": 727, "length": "3", "amplitude": "1000.5", "frequency": "445", "attack": "0", "release": "0", "other": ""})"},
        Derived{R"({"frequency": "-1", "length": "2"})",
                R"({"name": "1/2 R", "note": 90, "type": 2, "width": 547, "length": "2", "amplitude": "70", "frequency": "-1", "attack": "0", "release": "0", "other": ""})"},
        Derived{R"({"frequency": "-1", "type": 6})",
                R"({"name": "1/32 R", "note": 94, "type": 6, "width": 412, "length": "0.125", "amplitude": "70", "frequency": "-1", "attack": "0", "release": "0", "other": ""})"},
        Derived{R"({"note": 89, "width": 900})",
                R"({"name": "1 R", "note": 89, "type": 1, "width": 900, "length": "4", "amplitude": "70", "frequency": "-1", "attack": "0", "release": "0", "other": ""})"},
        Derived{R"({"name": "Clef", "width": 700}, {"note": 88})",
                R"({"name": "Clef", "note": -1, "width": 700},)"}));

// One refused document and a piece of the message it must produce; only that piece is matched.
struct Refused {
  const char* json;
  const char* says;
  friend void PrintTo(const Refused& r, std::ostream* os) { *os << r.json; }
};

class JsonRefused : public ::testing::TestWithParam<Refused> {};

// A refusal says where and why, and the score stays as it was.
TEST_P(JsonRefused, SaysWhereAndWhyAndChangesNothing) {
  // The message comes from reading or, when reading passes, from building; the test accepts either
  // source.
  const SheetReading reading = readSheetJson(QByteArray(GetParam().json));
  std::string why = reading.ok() ? std::string() : reading.error();
  WindowlessScore built;
  // The empty score as printed before the attempt; after a refusal the print must be the same, so
  // nothing half-built may stay behind.
  const std::string before = scoreJson(built.form());
  if (reading.ok()) why = buildSheet(built.form(), reading.value());
  EXPECT_NE(why.find(GetParam().says), std::string::npos) << why;
  EXPECT_EQ(scoreJson(built.form()), before);
}

// Messages name the place as a path such as tracks[0].columns[1].note. Syntax errors give a line
// and column: {"tracks": [ is 12 characters, so its error sits at column 13, just past the end.
// Track numbers 0, 1.5 and 32768 are refused, as are a repeated track number and a "selected" with
// no such track. Notes 0 and 95 and type 7 are refused, a rest note fixes its type, and a name
// must match its note. Frequency -1 with length 3 is refused, though length 2 was derived above.
INSTANTIATE_TEST_SUITE_P(
    Table, JsonRefused,
    ::testing::Values(
        Refused{R"({"tracks": [)", "Line 1, column 13"},
        Refused{"{\n\"tracks\": [}", "Line 2, column"},
        Refused{R"([1, 2])", "the document: an object"},
        Refused{R"({"tracks": {}})", "tracks: a list"},
        Refused{R"({"tracks": [], "colour": 1})", "unknown key \"colour\""},
        Refused{R"({"tracks": [{"number": 1, "columns": [{"lenght": "1", "note": 3}]}]})", "columns[0]: unknown key \"lenght\""},
        Refused{R"({"tracks": [{"number": 1.5, "columns": []}]})", "tracks[0].number: a whole number"},
        Refused{R"({"tracks": [{"number": 0, "columns": []}]})", "tracks[0].number: 0 is not a track number"},
        Refused{R"({"tracks": [{"number": 32768, "columns": []}]})", "32768 is not a track number"},
        Refused{R"({"tracks": [{"number": 2, "columns": []}, {"number": 2, "columns": []}]})", "tracks[1].number: track 2 is there twice"},
        Refused{R"({"tracks": [{"number": 2, "columns": []}], "selected": 3})", "selected: 3 is not the number of a track"},
        Refused{R"({"tracks": [{"number": 1, "columns": [{"note": 95}]}]})", "columns[0].note: 95 is no note"},
        Refused{R"({"tracks": [{"number": 1, "columns": [{"note": 0}]}]})", "0 is no note"},
        Refused{R"({"tracks": [{"number": 1, "columns": [{"note": 25, "type": 7}]}]})", "columns[0].type: 7 is no note type"},
        Refused{R"({"tracks": [{"number": 1, "columns": [{"note": 90, "type": 3}]}]})", "but the rest \"1/2 R\" is of type 2"},
        Refused{R"({"tracks": [{"number": 1, "columns": [{"note": 25, "name": "B 1"}]}]})", "\"B 1\" is not the name of note 25, \"A 1\""},
        Refused{R"({"tracks": [{"number": 1, "columns": [{"name": "H 2"}]}]})", "columns[0].name: \"H 2\" is the name of no note"},
        Refused{R"({"tracks": [{"number": 1, "columns": [{"length": "1"}]}]})", "needs its \"note\", its \"name\" or its \"frequency\""},
        Refused{R"({"tracks": [{"number": 1, "columns": [{"frequency": "la"}]}]})", "frequency: \"la\" is not a number"},
        Refused{R"({"tracks": [{"number": 1, "columns": [{"frequency": "-1", "length": "3"}]}]})", "a rest needs its \"note\""},
        Refused{R"({"tracks": [{"number": 1, "columns": [{"note": 25}, {"note": -1}]}]})", "columns[1].note: the Clef can only be"},
        Refused{R"({"tracks": [{"number": 1, "columns": [{"note": -1, "length": "1"}]}]})", "columns[0].length: the Clef has none"},
        Refused{R"({"tracks": [{"number": 1, "columns": [{"note": 25, "width": 0}]}]})", "width: 0 is not a width"},
        Refused{R"({"tracks": [{"number": 1, "columns": [{"note": 25, "other": ["x"]}]}]})", "columns[0].other: a text is expected"},
        Refused{R"({"tracks": [{"number": 1, "columns": [{"note": "25"}]}]})", "columns[0].note: a whole number"}));

}  // namespace
}  // namespace quaverly::cli
