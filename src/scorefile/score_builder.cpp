#include "scorefile/score_builder.h"

#include "core/form1.h"
#include "core/track_caption.h"
#include "scorefile/score_parser.h"
#include "scorefile/score_tables.h"

namespace quaverly {

namespace {

// Rests carry the defaults of the boxes, as a rest button gives them.
NoteEntry restEntry(const Form1& form, const RestColumn& rest) {
  NoteEntry entry;
  entry.noteWidth = rest.width;
  entry.restLength = rest.length;
  entry.amplitude = &form.Text10.Text();
  entry.attack = &form.Text7.Text();
  entry.release = &form.Text8.Text();
  entry.misc = &form.Text9.Text();
  return entry;
}

NoteEntry noteEntry(const ScoreNote& n) {
  const NoteKind kind = noteKindForLength(n.length);
  NoteEntry entry;
  entry.noteType = kind.noteType;
  entry.noteWidth = kind.noteWidth;
  entry.noteLength = kind.noteLength;
  entry.amplitude = &n.amplitude;
  entry.attack = &n.attack;
  entry.release = &n.release;
  entry.misc = &n.other;
  return entry;
}

void fillTrack(Form1& form, Grid& grid, const ScoreTrack& track) {
  grid.beginUpdate();
  double columns = grid.Cols();
  for (const ScoreNote& n : track.notes) columns += GapRests(n.gap, n.gapQuantum).count() + 1;
  grid.reserveCols(static_cast<int>(columns));
  for (const ScoreNote& n : track.notes) {
    GapRests(n.gap, n.gapQuantum).forEach([&](const RestColumn& rest) {
      quaverly::note(grid, 1, rest.index, restEntry(form, rest), form.noteNames, form.noteFreqs);
      grid.setPictureAt(kRowPicture, grid.Col(), listPicture(PictureList::Rest1, rest.picture));
    });
    const int pitch = pitchForFrequency(n.frequency, form.noteFreqs);
    quaverly::note(grid, pitch, pitch, noteEntry(n), form.noteNames, form.noteFreqs);
    // The cells keep the file's length and frequency, not the table's.
    grid.setTextAt(kRowLength, grid.Col(), n.lengthText);
    grid.setTextAt(kRowFrequency, grid.Col(), n.frequencyText);
  }
  grid.endUpdate();
}

}  // namespace

void buildScore(Form1& form, const ScoreDescription& score) {
  form.newa_Click();
  if (score.tracks.empty()) return;

  // New's empty Track 1 makes way: the file's first track may have any number.
  form.MSF1.Unload(trackNumberFromCaption(form.TS1.Caption(1)));
  form.TS1.Remove(1);
  for (const ScoreTrack& track : score.tracks) {
    form.lastTrack = static_cast<std::int16_t>(track.instrument - 1);
    form.Command4_Click();
    // Every instrument is a track of its own, so its number is free.
    if (Grid* grid = form.MSF1.find(track.instrument)) fillTrack(form, *grid, track);
  }
  form.TS1.select(1);
  form.MSF1.ZOrder(score.tracks.front().instrument);
}

}  // namespace quaverly
