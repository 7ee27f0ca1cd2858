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

// Readies the grid for the track's notes and the rests between them.
void reserveFor(Grid& grid, const ScoreTrack& track) {
  double columns = grid.Cols();
  for (const ScoreNote& n : track.notes) columns += GapRests(n.gap, n.gapQuantum).count() + 1;
  grid.reserveCols(static_cast<int>(columns));
}

// Puts one note at the end of the grid, the rests of the gap before it first.
void putNote(Grid& grid, const ScoreNote& n, const ColumnTexts& boxes) {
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

// New, then each track of the description through Add Track, its notes put
// in by fill(grid, index of the track, texts of the boxes).
template <class Fill>
void buildTracks(MainWindow& form, const ScoreDescription& score, const Fill& fill) {
  form.newScore();
  if (score.tracks.empty()) return;

  // New's empty Track 1 makes way: the file's first track may have any number.
  form.tracks.removeAt(1);
  const ColumnTexts boxes = form.defaultTexts();
  for (std::size_t t = 0; t < score.tracks.size(); ++t) {
    const int instrument = score.tracks[t].instrument;
    form.lastTrack = instrument - 1;
    form.addTrack();
    // Every instrument is a track of its own, so its number is free.
    if (Grid* grid = form.trackGrids.find(instrument)) {
      grid->beginUpdate();
      fill(*grid, t, boxes);
      grid->endUpdate();
    }
  }
  form.tracks.select(1);
  form.tracks.showSelected();
}

}  // namespace

void buildScore(MainWindow& form, const ScoreDescription& score) {
  buildTracks(form, score, [&](Grid& grid, std::size_t t, const ColumnTexts& boxes) {
    reserveFor(grid, score.tracks[t]);
    for (const ScoreNote& n : score.tracks[t].notes) putNote(grid, n, boxes);
  });
}

void buildScore(MainWindow& form, ScoreDescription&& score) {
  buildTracks(form, score, [&](Grid& grid, std::size_t t, const ColumnTexts& boxes) {
    std::deque<ScoreNote>& notes = score.tracks[t].notes;
    reserveFor(grid, score.tracks[t]);
    // Each note goes once it is a column: the score is never whole twice in memory.
    for (; !notes.empty(); notes.pop_front()) putNote(grid, notes.front(), boxes);
    std::deque<ScoreNote>().swap(notes);
  });
}

}  // namespace quaverly
