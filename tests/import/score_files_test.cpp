// Reading score files from disk: .sco and .csd, with the files they include.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>


#include "import/csound_score.h"
#include "support/temp_folder.h"

namespace quaverly {
namespace {

using namespace std::string_literals;

class ScoreFiles : public ::testing::Test {
 protected:
  // Writes in binary mode so newlines and NUL bytes reach the file unchanged, and returns the full
  // path for the reader.
  std::string write(const std::string& name, const std::string& text) {
    const std::string path = (folder_ / name).string();
    std::ofstream(path, std::ios::binary) << text;
    return path;
  }
  // temp_ is declared before folder_, so it already exists when folder_ is initialized from it.
  testing::TempFolder temp_;
  std::filesystem::path folder_ = temp_.path();
};

TEST_F(ScoreFiles, AnIncludedFileIsFoundBesideTheScore) {
  write("melody.sco", "i1 0 1 1 440\ni1 1 1 1 550\n");
  const std::string path = write("main.sco", "#include \"melody.sco\"\ni2 0 2 1 220\n");
  // The program's own folder is elsewhere.
  ASSERT_NE(std::filesystem::current_path(), folder_);
  // Only the score's own folder holds melody.sco, so three notes prove the include was found
  // beside main.sco.
  const CsoundScoreReading reading = readCsoundScoreFile(path);
  ASSERT_TRUE(reading.ok()) << reading.error;
  EXPECT_EQ(reading.score->sorted.notes.size(), 3u);
}

TEST_F(ScoreFiles, AUnifiedFileGivesTheNotesOfItsScore) {
  const std::string path = write("piece.csd",
                                 "<CsoundSynthesizer>\n<CsOptions>\n-odac\n</CsOptions>\n<CsInstruments>\n"
                                 "instr 1\nendin\n</CsInstruments>\n<CsScore>\n"
                                 "f1 0 16 10 1\ni1 0 1 1000 8.09\ni1 1 1 1000 8.00\ne\n"
                                 "</CsScore>\n</CsoundSynthesizer>\n");
  const CsoundScoreReading reading = readCsoundScoreFile(path);
  ASSERT_TRUE(reading.ok()) << reading.error;
  EXPECT_EQ(reading.score->sorted.notes.size(), 2u);
  // Only the CsScore section gives notes: its two i statements are read, and its f statement is
  // counted as skipped.
  EXPECT_EQ(reading.score->sorted.skipped.fTables, 1);
}

TEST_F(ScoreFiles, BinaryDataBesideTheScoreOfAUnifiedFileIsPassedOver) {
  // A front end keeps its widget panel in the file after the score, NUL bytes and all; Csound plays such files.
  const std::string panel = "<bsbPanel>\n<stringvalue>\0</stringvalue>\n</bsbPanel>\n"s;
  const std::string path = write("panel.csd", "<CsoundSynthesizer>\n<CsInstruments>\ninstr 1\nendin\n</CsInstruments>\n"
                                              "<CsScore>\ni1 0 1 1000 8.09\n</CsScore>\n</CsoundSynthesizer>\n" +
                                                  panel);
  const CsoundScoreReading reading = readCsoundScoreFile(path);
  ASSERT_TRUE(reading.ok()) << reading.error;
  EXPECT_EQ(reading.score->sorted.notes.size(), 1u);
}

// The values alone would take 69 for MIDI and 8.09 in p5 for pch; the
// orchestra knows better.
const char* const kScore = "i1 0 1 69 8.09\ni2 0 1 0.5 8.09\ni3 0 1 100 440\n";
const char* const kOrchestra =
    "instr 1\na1 oscil p5, p4\nendin\n"               // hertz in p4
    "instr 2\na1 oscil 1, cpsoct(p5)\nendin\n"        // oct in p5
    "instr 3\na1 oscil p4, p5 * 2\nendin\n";          // says nothing: the values decide

// Instrument 1's oscil takes p4 as its frequency, so pitch moves to p4 and amplitude to p5.
// Instrument 2 takes cpsoct of p5, which gives oct. Instrument 3 computes its frequency, so its
// source is Values, and 440 in p5 reads as hertz.
void expectOrchestrasChoices(const CsoundScoreReading& reading) {
  ASSERT_TRUE(reading.ok()) << reading.error;
  const std::vector<ScoreInstrument>& instruments = reading.score->instruments;
  ASSERT_EQ(instruments.size(), 3u);
  EXPECT_EQ(instruments[0].choice.pitch, (PitchChoice{4, PitchUnit::Hz}));
  EXPECT_EQ(instruments[0].choice.amplitudeField, 5);
  EXPECT_EQ(instruments[0].choice.source, PitchSource::Orchestra);
  EXPECT_EQ(instruments[1].choice.pitch, (PitchChoice{5, PitchUnit::Oct}));
  EXPECT_EQ(instruments[1].choice.source, PitchSource::Orchestra);
  EXPECT_EQ(instruments[2].choice.pitch, (PitchChoice{5, PitchUnit::Hz}));
  EXPECT_EQ(instruments[2].choice.source, PitchSource::Values);
}

TEST_F(ScoreFiles, TheOrchestraOfAUnifiedFileDecidesWhereItSays) {
  // One file carries both parts: the orchestra inside CsInstruments and the score inside CsScore.
  const std::string path = write("piece.csd", std::string("<CsoundSynthesizer>\n<CsInstruments>\n") + kOrchestra +
                                                  "</CsInstruments>\n<CsScore>\n" + kScore +
                                                  "</CsScore>\n</CsoundSynthesizer>\n");
  expectOrchestrasChoices(readCsoundScoreFile(path));
}

TEST_F(ScoreFiles, ABareScoreTakesTheOrchestraOfItsNameBesideIt) {
  // piece.sco finds piece.orc because the two share a base name in the same folder.
  write("piece.orc", kOrchestra);
  expectOrchestrasChoices(readCsoundScoreFile(write("piece.sco", kScore)));
  // Without it the values decide.
  const CsoundScoreReading alone = readCsoundScoreFile(write("other.sco", kScore));
  ASSERT_TRUE(alone.ok()) << alone.error;
  // No other.orc exists, so piece.orc is not used and instrument 1 falls back to the guess from
  // its values.
  EXPECT_EQ(alone.score->instruments[0].choice.pitch, (PitchChoice{5, PitchUnit::Pch}));
  EXPECT_EQ(alone.score->instruments[0].choice.source, PitchSource::Values);
}

}  // namespace
}  // namespace quaverly
