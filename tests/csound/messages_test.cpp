// Csound speaks through the program's message log, never on the terminal.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "audio/terminal_capture.h"
#include "csound/message_log.h"
#include "csound/render.h"

namespace quaverly::csound {
namespace {

TEST(CsoundMessages, GoToTheLogAndNotToTheTerminal) {
  MessageLog log;
  std::vector<std::string> heard;
  log.setListener([&](const std::string& line) { heard.push_back(line); });
  SoundBuffer sound;
  quaverly::testing::TerminalText terminal;
  RenderResult good, broken;
  {
    // Standard output and standard error are captured from here until stop(), so anything Csound
    // prints itself shows up in `terminal`.
    quaverly::testing::TerminalCapture capture;
    good = renderToMemory({"i1 0 0.1 70 440 0 0\n", std::nullopt, 48000, 0}, sound, &log);
    // The stray "}" after endin makes this orchestra fail to compile, so its render is not done.
    broken = renderToMemory({"i1 0 0.1 70 440 0 0\n", "instr 1\nendin}\n", 48000, 0}, sound, &log);
    terminal = capture.stop();
  }
  EXPECT_TRUE(good.done());
  EXPECT_FALSE(broken.done());
  EXPECT_EQ(terminal.out, "");
  EXPECT_EQ(terminal.err, "");
  EXPECT_THAT(log.lines(), ::testing::Contains(::testing::HasSubstr("Csound version")));
  // The listener gets every line the log keeps, in the same order.
  EXPECT_EQ(heard, log.lines());
  // Even the complaint that Csound's lexer prints on standard output.
  EXPECT_THAT(log.lines(), ::testing::Contains(::testing::HasSubstr("Error: character }")));
  EXPECT_THAT(broken.error, ::testing::HasSubstr("Error: character }"));
}

TEST(CsoundMessages, TheLogKeepsTheNewestLinesUpToItsLimit) {
  // With a limit of 3, adding five lines leaves only the three newest.
  MessageLog log(3);
  for (const char* line : {"a", "b", "c", "d", "e"}) log.add(line);
  EXPECT_EQ(log.lines(), (std::vector<std::string>{"c", "d", "e"}));
}

}  // namespace
}  // namespace quaverly::csound
