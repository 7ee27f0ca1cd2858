// Add Track, Delete Track and the switch between tracks.
#include "editing/tracks.h"

#include "core/form1.h"
#include "core/track_caption.h"

namespace quaverly {

int nextTrackNumber(int lastTrack, const std::function<bool(int)>& inUse) {
  for (long n = static_cast<long>(lastTrack) + 1; n <= kHighestTrackNumber; ++n)
    if (n >= 1 && !inUse(static_cast<int>(n))) return static_cast<int>(n);
  return 0;
}

void Form1::Command4_Click() {
  const int n = nextTrackNumber(lastTrack, [this](int k) { return MSF1.isLoaded(k); });
  if (n == 0) return;
  setEntryMode(false);
  lastTrack = static_cast<std::int16_t>(n);
  const bool wasEmpty = TS1.Count() == 0;
  TS1.setCaption(TS1.Add(), trackCaption(n));
  Grid& grid = createTrackGrid(n);
  note(1, grid, kClefIndex);
  // What the user sees is always the selected track: a new grid stays behind
  // it unless the strip was empty and the new tab became the selected one.
  if (!wasEmpty) {
    if (selectedTrack() != 0) MSF1.ZOrder(selectedTrack());
  }
}

void Form1::Command5_Click() {
  if (TS1.Count() == 0) return;
  const MessageAnswer answer =
      platform_.messages->show({"Really Delete Track?", "Delete Track", MessageButtons::OkCancel, MessageIcon::None});
  if (answer != MessageAnswer::Ok) return;
  const int position = TS1.SelectedIndex();
  MSF1.Unload(selectedTrack());
  TS1.Remove(position);
  if (const int n = selectedTrack()) MSF1.ZOrder(n);
}

void Form1::TS1_Click() {
  if (const int n = selectedTrack()) MSF1.ZOrder(n);
}

}  // namespace quaverly
