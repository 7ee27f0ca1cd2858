/*
 * Reads the built-in font resource once, turns the needed characters into outlines at a fixed
 * 100-unit em, and keeps them in a static map. Each public function scales and moves a copy of a
 * cached outline, and a character with no outline yields an empty path. musicSymbol scales by
 * outline height and musicSymbolAtEm by em size, and both use placedAt to put the top-left corner
 * at the origin. serifText instead lays characters along a baseline by their advances.
 */
#include "assets/music_font.h"

#include <QFile>
#include <QRawFont>
#include <QTransform>
#include <map>
#include <vector>

namespace quaverly::assets {
namespace {

constexpr qreal kOutlineEm = 100;  // the em the outlines are kept at; they are scaled from there

char32_t codePoint(MusicSymbol symbol) {
  switch (symbol) {
    case MusicSymbol::TrebleClef: return 0x1D11E;
    case MusicSymbol::BassClef: return 0x1D122;
    case MusicSymbol::Sharp: return 0x266F;
    case MusicSymbol::Flat: return 0x266D;
    case MusicSymbol::Natural: return 0x266E;
    case MusicSymbol::WholeRest: return 0x1D13B;
    case MusicSymbol::HalfRest: return 0x1D13C;
    case MusicSymbol::QuarterRest: return 0x1D13D;
    case MusicSymbol::EighthRest: return 0x1D13E;
    case MusicSymbol::SixteenthRest: return 0x1D13F;
    case MusicSymbol::ThirtySecondRest: return 0x1D140;
  }
  // An unlisted value gives 0, which is never loaded, so glyphOutline returns the empty outline
  // for it.
  return 0;
}

// The outline of one character at the outline em, on the baseline, and its advance.
struct GlyphOutline {
  QPainterPath path;
  qreal advance = 0;
};

// Every character the pictures use: the music symbols and the octave lettering.
std::map<char32_t, GlyphOutline> loadOutlines() {
  QFile file(QStringLiteral(":/quaverly/fonts/FreeSerif.ttf"));
  if (!file.open(QIODevice::ReadOnly)) qFatal("The built-in music font resource is missing");
  // Only outlines are kept, so nothing of the font engine outlives the
  // application object.
  const QRawFont font(file.readAll(), kOutlineEm);
  std::vector<char32_t> characters{U'0', U'1', U'2', U'3', U'4', U'5', U'6', U'7', U'8', U'9', U'v', U'a'};
  // Walks the enum by number from 0 to ThirtySecondRest, so it loads every symbol only while the
  // enum stays contiguous and ends with that value.
  for (int symbol = 0; symbol <= static_cast<int>(MusicSymbol::ThirtySecondRest); ++symbol)
    characters.push_back(codePoint(static_cast<MusicSymbol>(symbol)));

  std::map<char32_t, GlyphOutline> outlines;
  for (char32_t character : characters) {
    const QList<quint32> glyphs = font.glyphIndexesForString(QString::fromUcs4(&character, 1));
    // A character the font lacks is left out of the map, and later lookups get the empty outline.
    if (glyphs.isEmpty()) continue;
    const QList<QPointF> advances = font.advancesForGlyphIndexes(glyphs);
    outlines[character] = {font.pathForGlyph(glyphs.front()), advances.isEmpty() ? 0 : advances.front().x()};
  }
  return outlines;
}

const GlyphOutline& glyphOutline(char32_t character) {
  // Built on the first call and shared by all later ones.
  static const std::map<char32_t, GlyphOutline> outlines = loadOutlines();
  static const GlyphOutline missing;
  const auto found = outlines.find(character);
  return found != outlines.end() ? found->second : missing;
}

QPainterPath scaled(const QPainterPath& path, qreal factor) {
  return QTransform::fromScale(factor, factor).map(path);
}

}  // namespace

QPainterPath placedAt(const QPainterPath& path, QPointF topLeft) {
  return path.translated(topLeft - path.boundingRect().topLeft());
}

QPainterPath musicSymbolAtEm(MusicSymbol symbol, qreal emSize) {
  const QPainterPath& outline = glyphOutline(codePoint(symbol)).path;
  return placedAt(scaled(outline, emSize / kOutlineEm), {0, 0});
}

QPainterPath musicSymbol(MusicSymbol symbol, qreal height) {
  const QPainterPath& outline = glyphOutline(codePoint(symbol)).path;
  const qreal outlineHeight = outline.boundingRect().height();
  // A missing symbol has zero height; returning an empty path avoids dividing by it.
  if (outlineHeight <= 0) return {};
  return placedAt(scaled(outline, height / outlineHeight), {0, 0});
}

QPainterPath serifText(const QString& text, qreal emSize, bool italic) {
  QPainterPath line;
  qreal x = 0;
  for (const uint character : text.toUcs4()) {
    const GlyphOutline& outline = glyphOutline(character);
    line.addPath(outline.path.translated(x, 0));
    // Advances stay in outline-em units until the final scale; at emSize 20 the factor is 0.2, so
    // an advance of 50 places the next letter 10 pixels on.
    x += outline.advance;
  }
  QTransform transform = QTransform::fromScale(emSize / kOutlineEm, emSize / kOutlineEm);
  // The shear maps x to x − 0.2y; points above the baseline have negative y, so they move right.
  if (italic) transform = QTransform(1, 0, -0.2, 1, 0, 0) * transform;  // lean the letters to the right
  return transform.map(line);
}

}  // namespace quaverly::assets
