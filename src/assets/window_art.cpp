/*
 * Paints the amplitude wedge and the about picture with antialiased paths; the about art is drawn
 * on a 96-unit grid, scaled, and the painter is restored afterwards.
 */
#include "assets/window_art.h"

#include <QLinearGradient>

#include "assets/colours.h"
#include "assets/music_font.h"
#include "assets/note_symbol.h"

namespace quaverly::assets {

void paintAmplitudeWedge(QPainter& painter, QSize size) {
  const qreal w = size.width(), h = size.height();
  QPainterPath wedge;
  // Half-pixel offsets put the one-pixel outline on pixel centres, so it stays sharp and inside
  // the size.
  wedge.moveTo(0.5, 0.5);
  wedge.lineTo(w - 0.5, 0.5);
  wedge.lineTo(w / 2, h - 0.5);
  wedge.closeSubpath();
  QLinearGradient shade(0, 0, 0, h);
  shade.setColorAt(0, QColor(40, 40, 40));
  shade.setColorAt(1, QColor(150, 150, 150));
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.setPen(QPen(kInk, 1));
  painter.setBrush(shade);
  painter.drawPath(wedge);
}

void paintAboutArt(QPainter& painter, QSize size) {
  // Drawn on a 96-unit square and scaled to the size asked for.
  const qreal unit = std::min(size.width(), size.height()) / 96.0;
  painter.save();
  painter.scale(unit, unit);
  painter.setRenderHint(QPainter::Antialiasing, true);

  painter.setPen(QPen(QColor(120, 110, 60), 2));
  painter.setBrush(kPaleYellow);
  painter.drawRoundedRect(QRectF(2, 2, 92, 92), 14, 14);

  const qreal space = 9;
  const qreal top = 26;
  for (int line = 0; line < 5; ++line) painter.fillRect(QRectF(10, top + line * space - 0.75, 76, 1.5), kInk);
  const QPainterPath clef = musicSymbol(MusicSymbol::TrebleClef, 7.0 * space);
  // Placed as on the staff slices: top plus three spaces is the second line from the bottom, the
  // treble clef's G line.
  painter.fillPath(placedAt(clef, {12, top + 3 * space - 4.4 * space}), kInk);
  // A quaver on the third space, stem up.
  painter.fillPath(notePath(NoteType::Eighth, {56, top + 2.5 * space}, Stem::Up, space), kInk);
  painter.restore();
}

}  // namespace quaverly::assets
