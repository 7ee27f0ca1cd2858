#pragma once
// A note drawn as one outline: head, stem and flags, sized by the staff space
// it is drawn for (the distance between two staff lines).
#include <QPainterPath>
#include <QPointF>

namespace quaverly::assets {

// The note types in the order of the picture lists StaffNotes(1) to StaffNotes(6).
enum class NoteType { Whole = 1, Half, Quarter, Eighth, Sixteenth, ThirtySecond };

enum class Stem { Up, Down };

// The outline of a note whose head is centred on headCentre. The stem (every
// type but the whole note) runs along the right side of the head upwards or
// the left side downwards; its x is snapped to whole pixels so it stays crisp.
QPainterPath notePath(NoteType type, QPointF headCentre, Stem stem, qreal space);

// Half the width of the head of a note type, for placing what stands beside it.
qreal headHalfWidth(NoteType type, qreal space);

}  // namespace quaverly::assets
