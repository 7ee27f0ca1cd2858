#pragma once
// A cell text laid out once for its font. A track shows the same few texts
// ("0", "70", "440.00000", the names of the notes) in thousands of cells, and
// laying a text out (shaping its glyphs) costs more than drawing it.
#include <QFont>
#include <QPainter>
#include <QRectF>
#include <QStaticText>
#include <QString>

namespace quaverly::ui {

class LaidOutText {
 public:
  LaidOutText() = default;
  LaidOutText(const QString& text, const QFont& font);

  // Its natural width on one line, in pixels, and that width rounded as
  // QFontMetrics gives it.
  qreal width() const { return width_; }
  int roundedWidth() const { return roundedWidth_; }
  // The height of its line.
  qreal height() const { return height_; }
  // Draws it on one line in place, as QPainter::drawText does with these
  // alignments (horizontally left or centred, vertically centred), in the
  // painter's pen. The painter's font must be the one it was laid out for.
  void draw(QPainter& painter, const QRectF& place, bool centred) const;

 private:
  QStaticText text_;
  qreal width_ = 0, height_ = 0;
  int roundedWidth_ = 0;
};

}  // namespace quaverly::ui
