#pragma once
// The slices of the grand staff that the track grids show in their picture
// row. Each paints the whole slice, ground included, on a painter whose
// device has the slice's size in pixels (kStaffPictureHeight tall).
#include <QPainter>

#include "assets/note_symbol.h"
#include "assets/rest_symbol.h"

namespace quaverly::assets {

// The clef slice: treble and bass clef, the two staves joined at the left edge.
void paintClefSlice(QPainter& painter, int width);

// The slice of one pitch (note index 1..88) in one note type.
void paintPitchSlice(QPainter& painter, int width, NoteType type, int noteIndex);

// The slice of a rest, its symbol on the upper staff.
void paintRestSlice(QPainter& painter, int width, RestType rest);

}  // namespace quaverly::assets
