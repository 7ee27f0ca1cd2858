#pragma once
// The small faces of the window's picture buttons: the note-type palette,
// the entry-mode buttons and the rest buttons. Each paints its whole face.
#include <QPainter>

namespace quaverly::assets {

// Palette face 1..12 (15 x 29): pairs of unselected (white) and selected
// (pale yellow) faces: sixteenth, whole, half, thirty-second, quarter, eighth.
void paintPaletteFace(QPainter& painter, QSize size, int number);

// Entry-mode face 1..4 (121 x 33): "Insert Note" normal and active, "Add
// Note" normal and active.
void paintEntryModeFace(QPainter& painter, QSize size, int number);

// Rest button face 1..6 (29 x 42): whole to thirty-second rest, black on white.
void paintRestFace(QPainter& painter, QSize size, int number);

}  // namespace quaverly::assets
