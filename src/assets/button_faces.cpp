#include "assets/button_faces.h"

#include <QFont>
#include <QTransform>
#include <algorithm>
#include <array>
#include <cmath>

#include "assets/colours.h"
#include "assets/music_font.h"
#include "assets/note_symbol.h"
#include "assets/rest_symbol.h"

namespace quaverly::assets {
namespace {

constexpr qreal kPaletteSpace = 5;  // staff space of the palette's notes
constexpr qreal kRestFaceEm = 46;   // the rest glyphs at one size, in the font's own proportions
// The height a rest symbol may take: a rest button is 33 pixels square, and
// inside its bevel a pixel of air stays above and below the symbol.
constexpr qreal kRestFaceInkHeight = 25;

NoteType paletteNoteType(int number) {
  static constexpr std::array<NoteType, 6> kPairs{NoteType::Sixteenth, NoteType::Whole,        NoteType::Half,
                                                  NoteType::ThirtySecond, NoteType::Quarter, NoteType::Eighth};
  return kPairs[(std::clamp(number, 1, 12) - 1) / 2];
}

// Centred by whole pixels, so that stems drawn on pixel boundaries stay crisp.
void fillCentred(QPainter& painter, const QPainterPath& path, QSize size) {
  const QPointF offset = QPointF(size.width() / 2.0, size.height() / 2.0) - path.boundingRect().center();
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.fillPath(path.translated(std::round(offset.x()), std::round(offset.y())), kInk);
}

// A button's edge, raised (light above and left) or pressed (dark there).
void paintBevel(QPainter& painter, QSize size, bool pressed) {
  const QColor light(255, 255, 255), shadow(128, 128, 128), dark(64, 64, 64);
  const qreal w = size.width(), h = size.height();
  painter.setRenderHint(QPainter::Antialiasing, false);
  auto frame = [&](qreal inset, const QColor& topLeft, const QColor& bottomRight) {
    painter.fillRect(QRectF(inset, inset, w - 2 * inset, 1), topLeft);
    painter.fillRect(QRectF(inset, inset, 1, h - 2 * inset), topLeft);
    painter.fillRect(QRectF(inset, h - inset - 1, w - 2 * inset, 1), bottomRight);
    painter.fillRect(QRectF(w - inset - 1, inset, 1, h - 2 * inset), bottomRight);
  };
  if (pressed) {
    frame(0, dark, light);
    frame(1, shadow, QColor(230, 230, 230));
  } else {
    frame(0, light, dark);
    frame(1, QColor(240, 240, 240), shadow);
  }
}

}  // namespace

void paintPaletteFace(QPainter& painter, QSize size, int number) {
  const bool selected = number % 2 == 0;
  painter.fillRect(QRectF(QPointF(0, 0), size), selected ? kPaleYellow : QColor(Qt::white));
  fillCentred(painter, notePath(paletteNoteType(number), {0, 0}, Stem::Up, kPaletteSpace), size);
}

void paintEntryModeFace(QPainter& painter, QSize size, int number) {
  const bool active = number % 2 == 0;
  const bool insert = number <= 2;
  painter.fillRect(QRectF(QPointF(0, 0), size), active ? QColor(200, 200, 200) : QColor(224, 224, 224));
  paintBevel(painter, size, active);

  QFont font;
  font.setStyleHint(QFont::SansSerif);
  font.setFamily(QStringLiteral("Sans Serif"));
  font.setPixelSize(13);
  font.setBold(active);
  painter.setFont(font);
  painter.setPen(active ? QColor(200, 0, 0) : kInk);
  // A pressed button's lettering sinks by a pixel, as on a real button.
  const QRectF textArea = QRectF(QPointF(0, 0), size).translated(active ? 1 : 0, active ? 1 : 0);
  painter.drawText(textArea, Qt::AlignCenter, insert ? QStringLiteral("Insert Note") : QStringLiteral("Add Note"));
}

void paintRestFace(QPainter& painter, QSize size, int number) {
  painter.fillRect(QRectF(QPointF(0, 0), size), Qt::white);
  QPainterPath symbol = musicSymbolAtEm(restSymbol(restOfButtonFace(number)), kRestFaceEm);
  // The face is taller than its button; a symbol that would reach into the
  // button's bevel (the thirty-second rest) is drawn smaller to fit inside it.
  const qreal shrink = kRestFaceInkHeight / symbol.boundingRect().height();
  if (shrink < 1) symbol = QTransform::fromScale(shrink, shrink).map(symbol);
  fillCentred(painter, symbol, size);
}

}  // namespace quaverly::assets
