// The command line's score: the same reading and writing as the window's
// Open and Save, with the same messages, and nothing shown on the way.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "application/files/windowless_score.h"
#include "scorefile_test_support.h"

namespace quaverly::testing {
namespace {

struct OpenCase {
  const char* name;
  const char* bytes;  // nullptr: no such file
  friend void PrintTo(const OpenCase& c, std::ostream* os) { *os << c.name; }
};

class WindowlessOpen : public ScoreFileFixture, public ::testing::WithParamInterface<OpenCase> {};

// The window opens the file and then saves it where the command line writes;
// both must end with the same bytes, or with the same message.
TEST_P(WindowlessOpen, ReadsAndWritesAsTheWindowDoes) {
  const std::string in = folder.file("in.sco");
  if (GetParam().bytes) writeBytes(in, GetParam().bytes);

  open(in);
  const std::string windowOut = folder.file("window.sco");
  std::string windowMessage;
  if (!ports.messages.shown.empty()) {
    windowMessage = ports.messages.shown.back().text;
  } else {
    saveAs(windowOut);
    ASSERT_TRUE(ports.messages.shown.empty()) << ports.messages.shown.back().text;
  }

  WindowlessScore score;
  const std::string openRefusal = score.open(in);
  EXPECT_EQ(openRefusal, windowMessage);
  if (openRefusal.empty()) {
    const std::string out = folder.file("windowless.sco");
    EXPECT_EQ(score.save(out), "");
    EXPECT_EQ(readBytes(out), readBytes(windowOut));
    EXPECT_EQ(score.form().fileName, in);
  }
  EXPECT_TRUE(score.unexpectedMessages().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Files, WindowlessOpen,
    ::testing::Values(OpenCase{"Example", "i1 0 1 70 440 0 0\r\ni1 1 0.5 70 523.25113 0 0\r\n"},
                      OpenCase{"TwoTracksWithGaps", "i3 0 1 70 440\ni3 7 2 60 445 1 2 x ;c\ni5 0.375 4 1 50\n"},
                      OpenCase{"OnlyComments", ";nothing here\n"},
                      OpenCase{"BadNumber", "i1 0 one 70 440 0 0\n"},
                      OpenCase{"FrequencyAboveTheTable", "i1 0 1 70 20000 0 0\n"},
                      OpenCase{"Missing", nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

class WindowlessSave : public ScoreFileFixture {};

TEST_F(WindowlessSave, ARefusedSaveGivesSavesMessageAndWritesNothing) {
  WindowlessScore score;
  form.reset();  // only the windowless score is used here
  Grid& grid = score.form().trackGrids(1);
  score.form().putColumn(grid, 40, 40);
  grid.setTextAt(kRowLength, grid.Col(), "long");
  const std::string out = folder.file("refused.sco");
  writeBytes(out, "kept");

  const std::string refusal = score.save(out);
  EXPECT_NE(refusal.find("Could not save \"" + out + "\""), std::string::npos) << refusal;
  EXPECT_NE(refusal.find("\"long\""), std::string::npos) << refusal;
  EXPECT_EQ(readBytes(out), "kept");

  const std::string unwritable = folder.file("no-such-folder/out.sco");
  grid.setTextAt(kRowLength, grid.Col(), "1");
  EXPECT_NE(score.save(unwritable).find("Nothing was written"), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(unwritable));
  EXPECT_TRUE(score.unexpectedMessages().empty());
}

TEST(OneLine, ParagraphsBecomeOneLine) {
  EXPECT_EQ(oneLine("Could not open \"a\".\n\nLine 3: bad.\n\nThe score is unchanged."),
            "Could not open \"a\". Line 3: bad. The score is unchanged.");
  EXPECT_EQ(oneLine("one\r\ntwo\n"), "one two");
  EXPECT_EQ(oneLine(""), "");
}

}  // namespace
}  // namespace quaverly::testing
