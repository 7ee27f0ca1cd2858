#include "assets/staff_pictures.h"

#include <algorithm>
#include <cmath>

#include "assets/colours.h"
#include "assets/music_font.h"
#include "assets/staff_position.h"

namespace quaverly::assets {
namespace {

constexpr qreal kSpace = kStaffSpace;

// The middle of a one-pixel line drawn on row y; heads and symbols are
// centred on it.
qreal centreOfRow(int y) { return y + 0.5; }

void paintRow(QPainter& painter, qreal left, qreal right, int y) {
  painter.fillRect(QRectF(left, y, right - left, 1), kInk);
}

// Ground and the ten staff lines, edge to edge, so neighbouring slices join.
void paintGrandStaff(QPainter& painter, int width) {
  painter.fillRect(QRectF(0, 0, width, kStaffPictureHeight), kPaleYellow);
  for (int y : kUpperStaffLines) paintRow(painter, 0, width, y);
  for (int y : kLowerStaffLines) paintRow(painter, 0, width, y);
}

void fill(QPainter& painter, const QPainterPath& path) {
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.fillPath(path, kInk);
}

// Where the head stands across the slice: right of the middle, so that an
// accidental fits before it and the flags after it.
qreal headCentreX(NoteType type, int width) {
  switch (type) {
    case NoteType::Whole: return width * 0.55;
    case NoteType::Half: return width * 0.53;
    default: return 13.5;
  }
}

// Accidentals have hairline strokes in the font; a thin outline keeps them as
// dark as the heads at staff size.
void fillBold(QPainter& painter, const QPainterPath& path) {
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.setPen(QPen(kInk, 0.45));
  painter.setBrush(kInk);
  painter.drawPath(path);
}

void paintAccidental(QPainter& painter, Accidental accidental, qreal rightEdge, qreal centreY) {
  QPainterPath sign;
  switch (accidental) {
    case Accidental::None: return;
    case Accidental::Sharp:
      sign = musicSymbol(MusicSymbol::Sharp, 2.5 * kSpace);
      sign = sign.translated(rightEdge - sign.boundingRect().width(), centreY - 1.25 * kSpace);
      break;
    case Accidental::Natural:
      sign = musicSymbol(MusicSymbol::Natural, 2.5 * kSpace);
      sign = sign.translated(rightEdge - sign.boundingRect().width(), centreY - 1.25 * kSpace);
      break;
    case Accidental::Flat:
      // The flat's bowl surrounds the head's line or space; its stem rises above.
      sign = musicSymbol(MusicSymbol::Flat, 2.25 * kSpace);
      sign = sign.translated(rightEdge - sign.boundingRect().width(), centreY + 0.6 * kSpace - 2.25 * kSpace);
      break;
  }
  fillBold(painter, sign);
}

void paintOctaveMark(QPainter& painter, OctaveMark mark, qreal centreX, int width) {
  if (mark == OctaveMark::None) return;
  const bool twoOctaves = mark == OctaveMark::TwoOctavesUpBelow || mark == OctaveMark::TwoOctavesDownAbove;
  const bool above = mark == OctaveMark::OctaveDownAbove || mark == OctaveMark::TwoOctavesDownAbove;
  QPainterPath text = serifText(twoOctaves ? QStringLiteral("15va") : QStringLiteral("8va"), 10, true);
  // Clear of the highest head and the sharp beside it (from row 9 down), or of
  // the lowest head (down to row 151) and its sharp (down to row 157, left of
  // the lettering); the bottom row of the slice stays bare.
  const qreal baseline = above ? 9 : 164;
  const qreal halfWidth = text.boundingRect().width() / 2;
  const qreal x = std::clamp(centreX, halfWidth + 1, width - halfWidth - 1);
  text.translate(x - text.boundingRect().center().x(), baseline);
  fill(painter, text);
}

}  // namespace

void paintClefSlice(QPainter& painter, int width) {
  paintGrandStaff(painter, width);
  painter.fillRect(QRectF(0, kUpperStaffLines.front(), 1, kLowerStaffLines.back() - kUpperStaffLines.front() + 1),
                   kInk);
  // The treble clef curls round the G line (the second from the bottom) and
  // reaches from below the staff to above it; the bass clef's dots embrace
  // the F line (the second from the top).
  const qreal gLine = centreOfRow(kUpperStaffLines[3]);
  const qreal fLine = centreOfRow(kLowerStaffLines[1]);
  fill(painter, placedAt(musicSymbol(MusicSymbol::TrebleClef, 7.0 * kSpace), {7, gLine - 4.4 * kSpace}));
  fill(painter, placedAt(musicSymbol(MusicSymbol::BassClef, 3.4 * kSpace), {6, fLine - 1.0 * kSpace}));
}

void paintPitchSlice(QPainter& painter, int width, NoteType type, int noteIndex) {
  paintGrandStaff(painter, width);
  const StaffNote written = staffNoteFor(noteIndex);
  const QPointF head(headCentreX(type, width), centreOfRow(written.y));
  const qreal halfWidth = headHalfWidth(type, kSpace);

  const qreal ledgerOverhang = 0.35 * kSpace;
  for (int y : written.ledgerLines)
    paintRow(painter, std::floor(head.x() - halfWidth - ledgerOverhang),
             std::ceil(head.x() + halfWidth + ledgerOverhang), y);

  fill(painter, notePath(type, head, written.stemUp ? Stem::Up : Stem::Down, kSpace));
  paintAccidental(painter, written.accidental, head.x() - halfWidth - 1, head.y());
  paintOctaveMark(painter, written.mark, head.x(), width);
}

void paintRestSlice(QPainter& painter, int width, RestType rest) {
  paintGrandStaff(painter, width);
  const qreal middle = centreOfRow(kUpperMiddleLine);
  const qreal centreX = width / 2.0;
  // Whole and half rests are plain blocks: the whole hangs from the fourth
  // line, the half sits on the middle line.
  const qreal blockWidth = std::round(1.2 * kSpace);
  const qreal blockLeft = std::round(centreX - blockWidth / 2);
  switch (rest) {
    case RestType::Whole:
      painter.fillRect(QRectF(blockLeft, kUpperStaffLines[1], blockWidth, kStaffSpace / 2 + 1), kInk);
      return;
    case RestType::Half:
      painter.fillRect(QRectF(blockLeft, kUpperMiddleLine - kStaffSpace / 2, blockWidth, kStaffSpace / 2 + 1), kInk);
      return;
    default: break;
  }
  // The others stand round the middle line; top and height in staff spaces.
  struct Extent {
    qreal top, height;
  };
  const Extent extent = rest == RestType::Quarter  ? Extent{-1.5, 3.0}
                        : rest == RestType::Eighth ? Extent{-0.7, 1.7}
                        : rest == RestType::Sixteenth ? Extent{-0.7, 2.7}
                                                      : Extent{-1.7, 3.7};
  const QPainterPath symbol = musicSymbol(restSymbol(rest), extent.height * kSpace);
  fill(painter, placedAt(symbol, {centreX - symbol.boundingRect().width() / 2, middle + extent.top * kSpace}));
}

}  // namespace quaverly::assets
