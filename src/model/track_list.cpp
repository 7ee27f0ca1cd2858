#include "model/track_list.h"

#include <limits>
#include <string_view>

#include "model/number_text.h"

namespace quaverly {

namespace {

const std::string kCaptionPrefix = "Track ";

// The number that follows "Track " in a caption, read as a decimal whole
// number, however many digits it has; 0 when none can be read.
int numberFromCaption(std::string_view caption) {
  const std::string_view digits =
      caption.size() > kCaptionPrefix.size() ? caption.substr(kCaptionPrefix.size()) : std::string_view{};
  const double value = roundHalfEven(readNumber(digits));
  if (!(value >= 0) || value > std::numeric_limits<int>::max()) return 0;
  return static_cast<int>(value);
}

}  // namespace

std::string trackCaption(int number) { return kCaptionPrefix + std::to_string(number); }

Grid& TrackList::add(int number) {
  tabs_.setCaption(tabs_.Add(), trackCaption(number));
  Grid& grid = grids_.Load(number);
  grid.Move(tabs_.ClientLeft(), tabs_.ClientTop(), tabs_.ClientWidth(), tabs_.ClientHeight());
  grid.setVisible(true);
  return grid;
}

void TrackList::removeAt(int position) {
  if (position < 1 || position > tabs_.Count()) return;
  if (const int n = numberAt(position)) grids_.Unload(n);
  tabs_.Remove(position);
}

TrackList::HeldTrack TrackList::takeAt(int position) {
  if (position < 1 || position > tabs_.Count()) return {};
  HeldTrack held{numberAt(position), nullptr};
  if (held.number > 0) held.grid = grids_.take(held.number);
  tabs_.Remove(position);
  return held;
}

void TrackList::putAt(int position, HeldTrack track) {
  if (!track.grid || track.number <= 0 || grids_.isLoaded(track.number)) return;
  if (position < 1 || position > tabs_.Count() + 1) position = tabs_.Count() + 1;
  tabs_.Insert(position);
  tabs_.setCaption(position, trackCaption(track.number));
  // Shown, as every track's grid is; its view is made for it as it is.
  track.grid->setVisible(true);
  grids_.put(track.number, std::move(track.grid));
}

void TrackList::clear() {
  while (tabs_.Count() > 0) removeAt(1);
  // Tracks are only ever made here, in pairs; a grid without a tab would outlive the score.
  for (int n : grids_.indices())
    if (n != 0) grids_.Unload(n);
}

int TrackList::numberAt(int position) const {
  return position < 1 || position > tabs_.Count() ? 0 : numberFromCaption(tabs_.Caption(position));
}

Grid* TrackList::selectedGrid() const {
  const int n = selectedNumber();
  return n > 0 ? grids_.find(n) : nullptr;
}

void TrackList::showSelected() {
  if (const int n = selectedNumber()) grids_.ZOrder(n);
}

std::vector<TrackList::Track> TrackList::inTabOrder() const {
  std::vector<Track> out;
  out.reserve(static_cast<std::size_t>(tabs_.Count()));
  for (int t = 1; t <= tabs_.Count(); ++t) {
    const int n = numberAt(t);
    if (Grid* grid = n > 0 ? grids_.find(n) : nullptr) out.push_back({n, *grid});
  }
  return out;
}

}  // namespace quaverly
