#pragma once
// The two pictures of the window that are art rather than notation.
#include <QPainter>

namespace quaverly::assets {

// The amplitude scale beside the slider: a wedge widest at the top that runs
// to a point at the bottom, loud above and soft below. Transparent ground.
void paintAmplitudeWedge(QPainter& painter, QSize size);

// The program's own picture: a quaver on a staff, on a pale yellow card. It
// also serves as the application icon, so it is drawn to scale at any size.
void paintAboutArt(QPainter& painter, QSize size);

}  // namespace quaverly::assets
