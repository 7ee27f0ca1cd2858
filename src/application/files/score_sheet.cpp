/*
 * Builds a score from a ScoreSheet in two passes, so that a bad sheet changes nothing. First
 * settleAll runs one Checker per column: it works out the column's note and type and checks every
 * given field, or throws a Refusal carrying a path such as "tracks[1].columns[0].type: ...". Only
 * when every track passes does buildSheet clear the window and make each track through New and Add
 * Track. fillTrack then puts the columns as note entry would and lays the sheet's texts and widths
 * over them. columnNote works the other way, reading a column's note back from its picture.
 */
#include "application/files/score_sheet.h"

#include <unordered_set>

#include "application/editing/tracks.h"
#include "application/main_window.h"
#include "model/note_values.h"
#include "scoreformat/score_fields.h"
#include "scoreformat/score_parser.h"
#include "scoreformat/score_tables.h"

namespace quaverly {

// The picture row is the only source: a staff-note picture gives the note and type directly, and a
// staff-rest picture is matched against each note value's rest picture.
std::optional<ColumnNote> columnNote(const Grid& grid, int col) {
  const Picture p = grid.pictureAt(kRowPicture, col);
  if (p.list == PictureList::StaffNotes) {
    // Element 0 on a staff-note picture marks the Clef, whatever its number.
    if (p.element == 0) return ColumnNote{kClefIndex, 0};
    if (isPitch(p.number)) return ColumnNote{p.number, p.element};
  }
  // Rests carry no index in their picture, so the note value whose restPicture equals the
  // picture's number gives both the rest index and its type.
  if (p.list == PictureList::StaffRests)
    for (const NoteValue& v : kNoteValues)
      if (v.restPicture == p.number) return ColumnNote{v.restIndex, v.noteType};
  return std::nullopt;
}

namespace {

// The upper bound for a sheet's column width, the same 32767 that the width refusal quotes.
constexpr int kWidestColumn = 32767;

// Types 1 to 6 map to entries 0 to 5; for example, type 3 reads kNoteValues[2]. Callers pass only
// types already held in that range.
const NoteValue& valueOfType(int type) { return kNoteValues[static_cast<std::size_t>(type - 1)]; }
// The first rest maps to entry 0, so each rest index reads its own note value.
const NoteValue& valueOfRest(int note) { return kNoteValues[static_cast<std::size_t>(note - kFirstRest)]; }

// The note must already be a checked index, because the table is indexed without a bound check.
std::string nameOf(int note) { return note == kClefIndex ? kClefName : noteTable().names[static_cast<std::size_t>(note)]; }

std::string quoted(const std::string& text) { return quotedForMessage(text); }

// A column whose note and type are settled, ready to be put.
struct Settled {
  // Set by noteOf, so it is already a valid Clef, pitch or rest index.
  int note = 0;
  // Stays 0 for the Clef.
  int type = 0;
  // Points into the sheet's own columns, so the sheet must outlive the settled list; buildSheet
  // holds both in one call.
  const SheetColumn* column = nullptr;
};

// The only exception used here; buildSheet catches it and returns its text as the refusal message.
class Refusal {
 public:
  explicit Refusal(std::string why) : why(std::move(why)) {}
  std::string why;
};

// Made once per column, with that column's path as its prefix.
class Checker {
 public:
  explicit Checker(std::string where) : where_(std::move(where)) {}

  // An empty key leaves the message on the column itself; for example, "tracks[0].columns[2]: a
  // column needs ...".
  [[noreturn]] void refuse(const std::string& key, const std::string& why) const {
    throw Refusal(where_ + (key.empty() ? "" : "." + key) + ": " + why);
  }

  // The note is settled first, and the Clef, rest and pitch rules hang on it. The range checks on
  // type, name and width come after, so a rest whose type disagrees is refused by the rest rule
  // before the range check is reached.
  Settled settle(const SheetColumn& c, bool first) const {
    Settled s{noteOf(c), 0, &c};
    if (s.note == kClefIndex) {
      // Only column 0 of each track may be the Clef; settleAll passes first as c == 0.
      if (!first) refuse("note", "the Clef can only be a track's first column");
      // Any given type is refused here, even 0.
      if (c.type) refuse("type", "the Clef has no note type");
      // An empty string is allowed; any other text is refused.
      for (std::size_t i = 0; i < kSheetTexts.size(); ++i)
        if (c.texts[i] && !c.texts[i]->empty()) refuse(kSheetTexts[i].key, "the Clef has none");
    } else if (isRest(s.note)) {
      s.type = valueOfRest(s.note).noteType;
      // A rest's type is fixed by the rest itself; a type given alongside it must match it
      // exactly.
      if (c.type && *c.type != s.type)
        refuse("type", "is " + std::to_string(*c.type) + ", but the rest " + quoted(nameOf(s.note)) + " is of type " +
                           std::to_string(s.type));
    } else {
      // A pitch takes its given type, or else one derived from its length.
      s.type = c.type ? *c.type : typeForLength(c);
    }
    if (c.type && (*c.type < 1 || *c.type > 6)) refuse("type", std::to_string(*c.type) + " is no note type (1 to 6)");
    // When the note came from the name this always holds; it only bites when "note" and "name" are
    // both given.
    if (c.name && *c.name != nameOf(s.note))
      refuse("name", quoted(*c.name) + " is not the name of note " + std::to_string(s.note) + ", " +
                         quoted(nameOf(s.note)));
    if (c.width && (*c.width < 1 || *c.width > kWidestColumn))
      refuse("width", std::to_string(*c.width) + " is not a width from 1 to 32767 twips");
    return s;
  }

 private:
  // Finds a row's slot in kSheetTexts. The throw cannot be reached for the length and frequency
  // rows asked for here, since both are in that table.
  const std::optional<std::string>& text(const SheetColumn& c, TrackRow row) const {
    for (std::size_t i = 0; i < kSheetTexts.size(); ++i)
      if (kSheetTexts[i].row == row) return c.texts[i];
    throw Refusal("no such text");
  }

  std::optional<double> number(const SheetColumn& c, TrackRow row) const {
    const auto& t = text(c, row);
    // A blank or unparsable text gives no number, the same as an absent one.
    return t ? fieldNumber(trimBlanks(*t)) : std::nullopt;
  }

  // The note a column names: its "note", else its "name", else its frequency.
  int noteOf(const SheetColumn& c) const {
    if (c.note) {
      const int n = *c.note;
      // The Clef, pitches and rests are the only valid indices; anything else is refused with the
      // ranges listed.
      if (n != kClefIndex && !isPitch(n) && !isRest(n))
        refuse("note", std::to_string(n) + " is no note: -1 is the Clef, 1 to 88 the pitches, 89 to 94 the rests");
      return n;
    }
    if (c.name) {
      if (*c.name == kClefName) return kClefIndex;
      // Names are compared in full against every pitch and rest, and the first match wins. The
      // Clef name was tested separately just above.
      for (int n = kFirstPitch; n <= kLastRest; ++n)
        if (noteTable().names[static_cast<std::size_t>(n)] == *c.name) return n;
      refuse("name", quoted(*c.name) + " is the name of no note");
    }
    const auto& frequency = text(c, kRowFrequency);
    // With no note, no name and no frequency, nothing can place the column.
    if (!frequency) refuse("", "a column needs its \"note\", its \"name\" or its \"frequency\"");
    // The rest frequency, once blanks are trimmed, hands the choice of rest over to restOf.
    if (trimBlanks(*frequency) == kRestFrequency) return restOf(c);
    const std::optional<double> hz = fieldNumber(trimBlanks(*frequency));
    if (!hz) refuse("frequency", quoted(*frequency) + " is not a number, and no \"note\" says which note this is");
    // Any number that parses is turned into a pitch by pitchForFrequency, using the table's
    // frequencies.
    return pitchForFrequency(*hz, noteTable().freqs);
  }

  // A rest given by its frequency -1: its type, else its length, says which.
  int restOf(const SheetColumn& c) const {
    // A type outside 1 to 6 is not refused here; the length decides instead. For example, type 7
    // with length "0.5" picks the rest whose beats are 0.5, and then settle refuses type 7 as not
    // matching that rest.
    if (c.type && *c.type >= 1 && *c.type <= 6) return valueOfType(*c.type).restIndex;
    if (const std::optional<double> beats = number(c, kRowLength))
      for (const NoteValue& v : kNoteValues)
        if (v.beats == *beats) return v.restIndex;
    refuse("", "a rest needs its \"note\", its \"type\" or a length of 4, 2, 1, 0.5, 0.25 or 0.125 beats");
  }

  // A note drawn as the value its length reaches, as Open draws it; a
  // quarter note, the palette's first choice, when the length says nothing.
  int typeForLength(const SheetColumn& c) const {
    const std::optional<double> beats = number(c, kRowLength);
    // A length that cannot be read counts as no length.
    return beats ? noteValueForLength(*beats).noteType : noteValue(NoteDuration::Quarter).noteType;
  }

  // The path prefix, such as "tracks[0].columns[2]".
  std::string where_;
};

// Returns one list of settled columns per track, in the sheet's order. It throws a Refusal on the
// first problem it meets.
std::vector<std::vector<Settled>> settleAll(const ScoreSheet& sheet) {
  std::vector<std::vector<Settled>> settled;
  settled.reserve(sheet.tracks.size());
  // Used to catch a number given twice and, at the end, to check "selected".
  std::unordered_set<int> numbers;
  std::size_t columns = 0;
  for (std::size_t t = 0; t < sheet.tracks.size(); ++t) {
    const SheetTrack& track = sheet.tracks[t];
    const std::string where = "tracks[" + std::to_string(t) + "]";
    if (track.number < 1 || track.number > kHighestTrackNumber)
      throw Refusal(where + ".number: " + std::to_string(track.number) + " is not a track number from 1 to 32767");
    if (!numbers.insert(track.number).second)
      throw Refusal(where + ".number: track " + std::to_string(track.number) + " is there twice");
    // The column count adds up across tracks and is checked before this track's columns are
    // settled.
    columns += track.columns.size();
    if (columns > kMostColumns) throw Refusal(where + ": more than 1,000,000 notes and rests in all");
    std::vector<Settled>& out = settled.emplace_back();
    out.reserve(track.columns.size());
    for (std::size_t c = 0; c < track.columns.size(); ++c)
      out.push_back(Checker(where + ".columns[" + std::to_string(c) + "]").settle(track.columns[c], c == 0));
  }
  // When the sheet has no tracks, any "selected" value is refused.
  if (sheet.selected && !numbers.contains(*sheet.selected))
    throw Refusal("selected: " + std::to_string(*sheet.selected) + " is not the number of a track");
  return settled;
}

void fillTrack(Grid& grid, const std::vector<Settled>& columns, const ColumnTexts& boxes) {
  // The grid's updates are held until endUpdate, and its column storage grows once for the whole
  // track.
  grid.beginUpdate();
  grid.reserveCols(grid.Cols() + static_cast<int>(columns.size()));
  for (const Settled& s : columns) {
    if (s.note != kClefIndex) {
      NoteEntryState entry;
      // A rest is put with picture 1, its width and its length, and the following line then
      // replaces the picture with the rest's own.
      if (isRest(s.note)) {
        const NoteValue& value = valueOfRest(s.note);
        entry.noteWidth = value.columnWidth;
        entry.restLength = value.beats;
        putColumn(grid, 1, s.note, entry, boxes);
        grid.setPictureAt(kRowPicture, grid.Col(), listPicture(PictureList::StaffRests, value.restPicture));
      } else {
        // The entry's type is set to the settled type, so the pitch is put as the palette would
        // put it.
        entry.choose(valueOfType(s.type));
        putColumn(grid, s.note, s.note, entry, boxes);
      }
    }
    // The Clef was put with its track; every other column is the last one now.
    const int col = s.note == kClefIndex ? 0 : grid.Cols() - 1;
    // The sheet's texts are written over the cells that putColumn filled from the default boxes; a
    // text that is left out keeps the default.
    for (std::size_t i = 0; i < kSheetTexts.size(); ++i)
      if (s.column->texts[i]) grid.setTextAt(kSheetTexts[i].row, col, *s.column->texts[i]);
    if (s.column->width) grid.setColWidth(col, *s.column->width);
  }
  grid.endUpdate();
}

}  // namespace

std::string buildSheet(MainWindow& form, const ScoreSheet& sheet) {
  std::vector<std::vector<Settled>> settled;
  try {
    // All checking happens before the first change, so a refusal returns with the window
    // untouched.
    settled = settleAll(sheet);
  } catch (const Refusal& r) {
    return r.why;
  }
  // The file name is saved before New and restored at the end, so that building a sheet leaves it
  // unchanged.
  const std::string keptName = form.fileName;
  form.newScore();
  // Clears the tracks left after New, so that only the sheet's tracks remain.
  form.tracks.clear();
  const ColumnTexts boxes = form.defaultTexts();
  // A tab position counted from 1. Without "selected" it is the first tab; 0 means there are no
  // tracks to select.
  int selectedPosition = sheet.tracks.empty() ? 0 : 1;
  for (std::size_t t = 0; t < sheet.tracks.size(); ++t) {
    const int number = sheet.tracks[t].number;
    // lastTrack is set one below the sheet's number before Add Track, and the grid is then looked
    // up by that number. If no grid has that number, the track's columns are not put.
    form.lastTrack = number - 1;
    form.addTrack();
    if (Grid* grid = form.trackGrids.find(number)) fillTrack(*grid, settled[t], boxes);
    // The position follows the sheet's order, not the number; for example, tracks numbered 5 and 2
    // with selected 2 give position 2.
    if (sheet.selected == number) selectedPosition = static_cast<int>(t) + 1;
  }
  if (selectedPosition > 0) {
    form.tracks.select(selectedPosition);
    form.tracks.showSelected();
  }
  form.fileName = keptName;
  return {};
}

}  // namespace quaverly
