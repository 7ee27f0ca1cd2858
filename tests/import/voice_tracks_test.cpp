/*
 * Checks `voicesOf`, which gives each note span a voice index so that notes that overlap never
 * share a voice.
 */
#include <gtest/gtest.h>

#include <vector>

#include "import/voice_tracks.h"

namespace quaverly {
namespace {

struct VoiceCase {
  const char* what;
  std::vector<NoteSpan> spans;
  std::vector<int> voices;
};

TEST(VoiceTracks, OverlappingNotesGoToFurtherVoices) {
  // Tracing the lowest-free case: the 0–4 note takes voice 0 and the two 0–1 notes take 1 and 2.
  // At time 1 those two end, so the 1–2 notes take 1 and 2 again while 0 is still held. A note
  // that starts exactly when another ends does not overlap it.
  const VoiceCase cases[] = {
      {"a melody stays in one voice", {{0, 1}, {1, 2}, {2.5, 3}}, {0, 0, 0}},
      {"a chord of three", {{0, 2}, {0, 2}, {0, 2}}, {0, 1, 2}},
      {"a legato overlap", {{0, 1.1}, {1, 2.1}, {2, 3}}, {0, 1, 0}},
      {"the lowest free voice is taken again", {{0, 4}, {0, 1}, {0, 1}, {1, 2}, {1, 2}}, {0, 1, 2, 1, 2}},
      {"a melody under a long note keeps its voice", {{0, 1}, {0.5, 10}, {1, 2}, {2, 3}}, {0, 1, 0, 0}},
      {"notes of no length share a voice", {{1, 1}, {1, 1}}, {0, 0}},
      {"an overlap finer than a gap is none", {{0, 1.0000001}, {1, 2}}, {0, 0}},
      {"no notes", {}, {}},
  };
  for (const VoiceCase& c : cases) EXPECT_EQ(voicesOf(c.spans), c.voices) << c.what;
}

}  // namespace
}  // namespace quaverly
