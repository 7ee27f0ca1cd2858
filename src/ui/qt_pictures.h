#pragma once
// Turns picture identities into pixels. The keyboard picture comes from the
// bitmap file when it loads, else it is drawn in memory at the size shown.
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QRectF>
#include <QSize>

#include "model/ports/platform.h"

namespace quaverly::ui {

class QtPictures : public PicturePort {
 public:
  Picture loadKeyboardPicture(const std::string& path) override;

  // True when the keyboard picture shown is the one read from the file.
  bool keyboardFromFile() const { return !keyboardFile_.isNull(); }

  // Draws the picture stretched over target, sharp at the painter's device
  // pixel ratio. Draws nothing for an empty or unknown picture. The keyboard
  // is drawn for an area of the designed width.
  void draw(QPainter& painter, const Picture& picture, const QRectF& target) const;

  // Draws the picture at its own size times stretch (logical pixels per 96-dpi
  // pixel), drawn for the painter's device pixels and put on them one to one
  // from a whole device pixel at topLeft: nothing is resampled, so its lines
  // stay as crisp as they were drawn.
  void drawPixelExact(QPainter& painter, const Picture& picture, QPointF topLeft, qreal stretch) const;

  // Draws the keyboard over target, an area areaWidth twips wide, with every
  // key where the key map puts it in twips of that area.
  void drawKeyboard(QPainter& painter, const QRectF& target, double areaWidth) const;

  // The picture's own size in pixels at 96 dpi.
  static QSize naturalSize(const Picture& picture);

 private:
  QImage keyboardFile_;
  mutable QPixmap keyboardCache_;
  mutable double keyboardCacheWidth_ = 0;  // the area width the cache was drawn for
};

}  // namespace quaverly::ui
