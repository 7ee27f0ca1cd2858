#pragma once
// Outlines of engraved symbols and small lettering from the music font that
// is built into the program (FreeSerif, which carries the musical-symbol
// block). Some of its music glyphs report no advance, so symbols are placed by
// their outlines, never by advance widths. Call from the GUI thread once a
// QGuiApplication exists.
#include <QPainterPath>
#include <QRectF>
#include <QString>

namespace quaverly::assets {

enum class MusicSymbol {
  TrebleClef,
  BassClef,
  Sharp,
  Flat,
  Natural,
  WholeRest,  // the block hanging from a short line
  HalfRest,   // the block sitting on a short line
  QuarterRest,
  EighthRest,
  SixteenthRest,
  ThirtySecondRest,
};

// The symbol's outline scaled to the given height (width in proportion), its
// outline's top-left corner at the origin.
QPainterPath musicSymbol(MusicSymbol symbol, qreal height);

// The symbol's outline at the font's own proportions: the size at which the
// font's em is emSize pixels, its outline's top-left corner at the origin.
QPainterPath musicSymbolAtEm(MusicSymbol symbol, qreal emSize);

// A short serif text laid out on a baseline through the origin, italic when
// asked (slanted outlines), letter height given by the em size in pixels.
QPainterPath serifText(const QString& text, qreal emSize, bool italic);

// The path moved so that its outline's top-left corner lies at topLeft.
QPainterPath placedAt(const QPainterPath& path, QPointF topLeft);

}  // namespace quaverly::assets
