#include "ui/laid_out_text.h"

#include <QFontMetrics>
#include <QFontMetricsF>

namespace quaverly::ui {

LaidOutText::LaidOutText(const QString& text, const QFont& font) : text_(text) {
  text_.setTextFormat(Qt::PlainText);
  text_.setPerformanceHint(QStaticText::AggressiveCaching);
  text_.prepare(QTransform(), font);
  const QFontMetricsF metrics(font);
  width_ = metrics.horizontalAdvance(text);
  height_ = metrics.ascent() + metrics.descent();
  roundedWidth_ = QFontMetrics(font).horizontalAdvance(text);
}

void LaidOutText::draw(QPainter& painter, const QRectF& place, bool centred) const {
  // One line: its top lies half the spare height down, and a centred line
  // half the spare width in.
  const qreal x = place.x() + (centred ? (place.width() - width_) / 2 : 0);
  const qreal y = place.y() + (place.height() - height_) / 2;
  painter.drawStaticText(QPointF(x, y), text_);
}

}  // namespace quaverly::ui
