// Add Track, Delete Track and the switch between tracks.
#include "application/editing/tracks.h"

#include "application/main_window.h"

namespace quaverly {

int nextTrackNumber(int lastTrack, const std::function<bool(int)>& inUse) {
  for (long n = static_cast<long>(lastTrack) + 1; n <= kHighestTrackNumber; ++n)
    if (n >= 1 && !inUse(static_cast<int>(n))) return static_cast<int>(n);
  return 0;
}

void MainWindow::addTrack() {
  const int n = nextTrackNumber(lastTrack, [this](int k) { return tracks.contains(k); });
  if (n == 0) return;
  const EditPlace before = currentPlace();
  const int lastBefore = lastTrack;
  setEntryMode(EntryMode::Append);
  lastTrack = n;
  putColumn(tracks.add(n), 1, kClefIndex);
  // What the user sees is always the selected track: a new grid stays behind it.
  tracks.showSelected();
  history.record(TrackChange::added(tracks.count(), lastBefore, lastTrack), before, currentPlace());
}

void MainWindow::deleteSelectedTrack() {
  if (tracks.count() == 0) return;
  const MessageAnswer answer =
      platform_.messages->show({"Really Delete Track?", "Delete Track", MessageButtons::OkCancel, MessageIcon::None});
  if (answer != MessageAnswer::Ok) return;
  const EditPlace before = currentPlace();
  const int position = tracks.selectedPosition();
  // The track is kept whole, so that Undo can put it back.
  TrackList::HeldTrack deleted = tracks.takeAt(position);
  tracks.showSelected();
  history.record(TrackChange::deleted(position, std::move(deleted), lastTrack), before, currentPlace());
}

void MainWindow::showSelectedTrack() { tracks.showSelected(); }

}  // namespace quaverly
