#include "assets/note_symbol.h"

#include <QTransform>
#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

namespace quaverly::assets {
namespace {

// Proportions in staff spaces. Heads lean like engraved ones; the whole
// note is wider and upright.
constexpr qreal kHeadRadiusX = 0.62, kHeadRadiusY = 0.47, kHeadTilt = -20;
constexpr qreal kWholeRadiusX = 0.82, kWholeRadiusY = 0.5;
constexpr qreal kStemWidth = 0.12;
constexpr qreal kStemLength = 3.5;
constexpr qreal kFlagSpacing = 0.8;

int flagCount(NoteType type) {
  switch (type) {
    case NoteType::Eighth: return 1;
    case NoteType::Sixteenth: return 2;
    case NoteType::ThirtySecond: return 3;
    default: return 0;
  }
}

QPainterPath ellipse(QPointF centre, qreal radiusX, qreal radiusY, qreal tiltDegrees) {
  QPainterPath path;
  path.addEllipse(QPointF(0, 0), radiusX, radiusY);
  QTransform transform;
  transform.translate(centre.x(), centre.y());
  transform.rotate(tiltDegrees);
  return transform.map(path);
}

QPainterPath headPath(NoteType type, QPointF centre, qreal space) {
  if (type == NoteType::Whole) {
    const QPainterPath outer = ellipse(centre, kWholeRadiusX * space, kWholeRadiusY * space, 0);
    return outer.subtracted(ellipse(centre, 0.4 * space, 0.27 * space, 55));
  }
  const QPainterPath outer = ellipse(centre, kHeadRadiusX * space, kHeadRadiusY * space, kHeadTilt);
  if (type == NoteType::Half) return outer.subtracted(ellipse(centre, 0.52 * space, 0.2 * space, -35));
  return outer;
}

// One flag hanging from the top of an up stem whose left edge is at x = 0 and
// top at y = 0: thick where it leaves the stem, narrowing into a tail that
// swings out to the right and down.
QPainterPath flagPath(qreal space) {
  const qreal u = space;
  QPainterPath flag;
  flag.moveTo(0, 0);
  flag.cubicTo(0.05 * u, 0.85 * u, 1.25 * u, 1.2 * u, 0.95 * u, 2.6 * u);
  flag.cubicTo(1.02 * u, 1.8 * u, 0.45 * u, 1.5 * u, 0, 1.2 * u);
  flag.closeSubpath();
  return flag;
}

}  // namespace

qreal headHalfWidth(NoteType type, qreal space) {
  if (type == NoteType::Whole) return kWholeRadiusX * space;
  return ellipse({0, 0}, kHeadRadiusX * space, kHeadRadiusY * space, kHeadTilt).boundingRect().width() / 2;
}

namespace {

QPainterPath buildNotePath(NoteType type, QPointF headCentre, Stem stem, qreal space) {
  QPainterPath note = headPath(type, headCentre, space);
  if (type == NoteType::Whole) return note;

  const int flags = flagCount(type);
  const qreal stemWidth = std::max<qreal>(1, kStemWidth * space);
  const qreal stemLength = (kStemLength + std::max(0, flags - 1) * 0.5) * space;
  const qreal halfWidth = headHalfWidth(type, space);
  const bool up = stem == Stem::Up;
  // The stem's outer edge lies on a pixel boundary, just inside the head's side.
  const qreal stemLeft = up ? std::round(headCentre.x() + halfWidth - 0.1) - stemWidth
                            : std::round(headCentre.x() - halfWidth + 0.1);
  const qreal stemEnd = up ? headCentre.y() - stemLength : headCentre.y() + stemLength;
  QPainterPath stemPath;
  stemPath.addRect(QRectF(QPointF(stemLeft, std::min(headCentre.y(), stemEnd)),
                          QSizeF(stemWidth, stemLength)));
  note = note.united(stemPath);

  for (int i = 0; i < flags; ++i) {
    QTransform place;
    place.translate(stemLeft, stemEnd + (up ? 1 : -1) * i * kFlagSpacing * space);
    if (!up) place.scale(1, -1);  // a down stem's flags rise from its lower end
    note = note.united(place.map(flagPath(space)));
  }
  return note;
}

}  // namespace

QPainterPath notePath(NoteType type, QPointF headCentre, Stem stem, qreal space) {
  // Joining head, stem and flags into one outline is the costly part of
  // drawing a staff slice, and a note's outline only moves up or down with
  // its pitch: it is joined once for each shape and moved into place.
  using Shape = std::tuple<NoteType, Stem, qreal, qreal>;
  static std::map<Shape, QPainterPath> shapes;
  const Shape shape{type, stem, headCentre.x(), space};
  auto found = shapes.find(shape);
  if (found == shapes.end()) found = shapes.emplace(shape, buildNotePath(type, {headCentre.x(), 0}, stem, space)).first;
  return found->second.translated(0, headCentre.y());
}

}  // namespace quaverly::assets
