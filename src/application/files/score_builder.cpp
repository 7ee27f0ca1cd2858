#include "application/files/score_builder.h"

#include "application/main_window.h"
#include "scoreformat/score_parser.h"
#include "scoreformat/score_tables.h"

namespace quaverly {

namespace {

// Rests carry the defaults of the boxes, as a rest button gives them.
NoteEntryState restEntry(const RestColumn& rest) {
  NoteEntryState entry;
  entry.noteWidth = rest.value->columnWidth;
  entry.restLength = rest.length;
  return entry;
}

NoteEntryState noteEntry(const ScoreNote& n) {
  NoteEntryState entry;
  entry.choose(noteValueForLength(n.length));
  return entry;
}

void fillTrack(Grid& grid, const ScoreTrack& track, const ColumnTexts& boxes) {
  grid.beginUpdate();
  double columns = grid.Cols();
  for (const ScoreNote& n : track.notes) columns += GapRests(n.gap, n.gapQuantum).count() + 1;
  grid.reserveCols(static_cast<int>(columns));
  for (const ScoreNote& n : track.notes) {
    GapRests(n.gap, n.gapQuantum).forEach([&](const RestColumn& rest) {
      putColumn(grid, 1, rest.value->restIndex, restEntry(rest), boxes);
      grid.setPictureAt(kRowPicture, grid.Col(), listPicture(PictureList::StaffRests, rest.value->restPicture));
    });
    const int pitch = pitchForFrequency(n.frequency, noteTable().freqs);
    putColumn(grid, pitch, pitch, noteEntry(n), {n.amplitude, n.attack, n.release, n.other});
    // The cells keep the file's length and frequency, not the table's.
    grid.setTextAt(kRowLength, grid.Col(), n.lengthText);
    grid.setTextAt(kRowFrequency, grid.Col(), n.frequencyText);
  }
  grid.endUpdate();
}

}  // namespace

void buildScore(MainWindow& form, const ScoreDescription& score) {
  form.newScore();
  if (score.tracks.empty()) return;

  // New's empty Track 1 makes way: the file's first track may have any number.
  form.tracks.removeAt(1);
  const ColumnTexts boxes = form.defaultTexts();
  for (const ScoreTrack& track : score.tracks) {
    form.lastTrack = track.instrument - 1;
    form.addTrack();
    // Every instrument is a track of its own, so its number is free.
    if (Grid* grid = form.trackGrids.find(track.instrument)) fillTrack(*grid, track, boxes);
  }
  form.tracks.select(1);
  form.tracks.showSelected();
}

}  // namespace quaverly
