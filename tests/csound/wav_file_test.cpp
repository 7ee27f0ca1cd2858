// Rendering to WAV files: the format asked for, the same sound as in memory,
// and nothing at the chosen name after a cancelled or failed render.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sndfile.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "csound/render.h"
#include "support/temp_folder.h"

namespace quaverly::csound::testing {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

// Laid out as Save writes `i` lines. Track 2 starts at 0.5 and lasts 1, with a release of 0.5, so
// the sound lasts about 2 s, in stereo as checked below.
const std::string kScore =
    "i1        0  1  8000    440    0  0\t\r\n"
    "i2        0.5  1  16000    220    0  0.5\t\r\n";

class WavFile : public ::testing::Test {
 protected:
  // Only file names are kept, so the results compare directly with plain name lists.
  std::vector<fs::path> filesInFolder() const {
    std::vector<fs::path> out;
    for (const auto& entry : fs::directory_iterator(folder)) out.push_back(entry.path().filename());
    return out;
  }

  // Declared before `folder`, so it is constructed first and temp.path() is ready when `folder` is
  // initialised.
  quaverly::testing::TempFolder temp;
  fs::path folder = temp.path();
};

struct WavContents {
  SF_INFO info{};
  std::vector<float> samples;
};

// On an open failure, a non-fatal failure with libsndfile's message is recorded and empty contents
// are returned. Otherwise all frames are read as interleaved floats, which libsndfile scales to
// full scale 1.
WavContents readWav(const fs::path& path) {
  WavContents out;
  SNDFILE* file = sf_open(path.c_str(), SFM_READ, &out.info);
  EXPECT_NE(file, nullptr) << sf_strerror(nullptr);
  if (file == nullptr) return out;
  out.samples.resize(static_cast<std::size_t>(out.info.frames * out.info.channels));
  sf_readf_float(file, out.samples.data(), out.info.frames);
  sf_close(file);
  return out;
}

struct FormatCase {
  SampleFormat format;
  int subtype;
  // For example, 16-bit PCM has 32768 steps per half range, so one step is 1/32768.
  float step;  // one step of the format at full scale 1
};

class WavFormat : public WavFile, public ::testing::WithParamInterface<FormatCase> {};

// Each sample may differ from the in-memory render by at most one step of the format. Only
// song.wav may be left in the folder afterwards.
TEST_P(WavFormat, HoldsTheSameSoundAsARenderToMemoryInTheFormatAskedFor) {
  const fs::path path = folder / "song.wav";
  const RenderResult result = renderToWav({kScore, std::nullopt, 48000, 0}, path, GetParam().format, nullptr);
  ASSERT_TRUE(result.done()) << result.error;

  SoundBuffer memory;
  ASSERT_TRUE(renderToMemory({kScore, std::nullopt, 48000, 0}, memory, nullptr).done());

  const WavContents wav = readWav(path);
  EXPECT_EQ(wav.info.format, SF_FORMAT_WAV | GetParam().subtype);
  EXPECT_EQ(wav.info.samplerate, 48000);
  EXPECT_EQ(wav.info.channels, 2);
  ASSERT_EQ(static_cast<std::size_t>(wav.info.frames), memory.frames());
  float largestDifference = 0;
  for (std::size_t i = 0; i < memory.samples.size(); ++i)
    largestDifference = std::max(largestDifference, std::fabs(wav.samples[i] - memory.samples[i]));
  EXPECT_LE(largestDifference, GetParam().step);
  EXPECT_THAT(filesInFolder(), ::testing::ElementsAre("song.wav"));
}

// The name generator maps each format to a fixed label, since test names must be identifiers.
INSTANTIATE_TEST_SUITE_P(Formats, WavFormat,
                         ::testing::Values(FormatCase{SampleFormat::Pcm16, SF_FORMAT_PCM_16, 1.0f / 32768},
                                           FormatCase{SampleFormat::Pcm24, SF_FORMAT_PCM_24, 1.0f / 8388608}),
                         [](const auto& info) { return info.param.format == SampleFormat::Pcm16 ? "Pcm16" : "Pcm24"; });

TEST_F(WavFile, TheRateAskedForIsTheFilesRate) {
  const fs::path path = folder / "song.wav";
  ASSERT_TRUE(renderToWav({kScore, std::nullopt, 96000, 0}, path, SampleFormat::Pcm16, nullptr).done());
  EXPECT_EQ(readWav(path).info.samplerate, 96000);
}

// The render is cancelled at the first report at or above 0.4, once to a new name and once over an
// existing file. Afterwards the new name must not exist, the old file must keep its text, and
// nothing else may be in the folder.
TEST_F(WavFile, ACancelledRenderLeavesNoFileAndAnOlderFileAsItWas) {
  const fs::path fresh = folder / "new.wav";
  const fs::path old = folder / "old.wav";
  std::ofstream(old) << "an older file";
  for (const fs::path& path : {fresh, old}) {
    double last = 0;
    const RenderResult result =
        renderToWav({kScore, std::nullopt, 48000, 0}, path, SampleFormat::Pcm16, nullptr, [&](double done) {
          last = done;
          return done < 0.4;
        });
    EXPECT_EQ(result.status, RenderResult::Status::Cancelled);
    EXPECT_GE(last, 0.4);
  }
  EXPECT_FALSE(fs::exists(fresh));
  std::ifstream kept(old);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "an older file");
  EXPECT_THAT(filesInFolder(), ::testing::ElementsAre("old.wav"));
}

// Nothing may be left at the name or beside it after Csound rejects the orchestra.
TEST_F(WavFile, AFailedRenderLeavesNoFileAndSaysWhyInCsoundsWords) {
  const fs::path path = folder / "song.wav";
  const RenderResult result =
      renderToWav({kScore, "instr 1\n  a1 oscilz p4, p5\n  outs a1, a1\nendin\n", 48000, 0}, path, SampleFormat::Pcm24, nullptr);
  EXPECT_EQ(result.status, RenderResult::Status::Failed);
  EXPECT_THAT(result.error, HasSubstr("oscilz"));
  EXPECT_TRUE(filesInFolder().empty());
}

// The parent folder does not exist, and the reason must include the system's own text for that.
TEST_F(WavFile, AFolderThatCannotBeWrittenIsAFailureWithTheReason) {
  const RenderResult result =
      renderToWav({kScore, std::nullopt, 48000, 0}, (folder / "missing" / "song.wav").string(), SampleFormat::Pcm16, nullptr);
  EXPECT_EQ(result.status, RenderResult::Status::Failed);
  EXPECT_THAT(result.error, HasSubstr("No such file or directory"));
}

// With umask 022 in force, a new file's default mode of 0666 becomes 0644: read and write for the
// owner, read for everyone else. The old mask is restored before any check can return early.
TEST_F(WavFile, ANewFileGetsTheUsualPermissions) {
  const fs::path path = folder / "song.wav";
  const mode_t mask = ::umask(022);
  const RenderResult result = renderToWav({kScore, std::nullopt, 48000, 0}, path, SampleFormat::Pcm16, nullptr);
  ::umask(mask);
  ASSERT_TRUE(result.done());
  EXPECT_EQ(fs::status(path).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read);
}

}  // namespace
}  // namespace quaverly::csound::testing
