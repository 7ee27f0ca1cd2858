/*
 * Draws pictures through QPainter, sharp at the device's resolution, and caches the keyboard
 * picture. loadKeyboardPicture stores the file's image, or none, and empties the cache;
 * drawKeyboard rebuilds the cache from that image, or renders the keyboard when there is none,
 * whenever the device size or area width changes. draw scales other pictures smoothly from a
 * pixmap made at a quantised ratio; drawPixelExact puts each pixmap pixel on one device pixel.
 */
#include "ui/qt_pictures.h"

#include <algorithm>
#include <cmath>

#include "assets/pictures.h"

namespace quaverly::ui {

Picture QtPictures::loadKeyboardPicture(const std::string& path) {
  QImage image;
  keyboardFile_ = image.load(QString::fromStdString(path)) ? image : QImage();
  // An emptied cache differs in size from any non-empty target, so the next drawKeyboard rebuilds
  // it.
  keyboardCache_ = QPixmap();
  return listPicture(PictureList::Keyboard, 1);
}

QSize QtPictures::naturalSize(const Picture& picture) {
  const PixelSize s = picturePixelSize(picture);
  return {s.width, s.height};
}

void QtPictures::draw(QPainter& painter, const Picture& picture, const QRectF& target) const {
  if (!isValidPicture(picture) || target.isEmpty()) return;
  if (picture.list == PictureList::Keyboard) {
    drawKeyboard(painter, target, assets::kDesignedKeyboardWidth);
    return;
  }
  const QSize natural = naturalSize(picture);
  if (natural.isEmpty()) return;
  // Render at least as fine as the target needs, in quarter steps so that the
  // picture cache sees few distinct ratios.
  const qreal dpr = painter.device()->devicePixelRatioF();
  const qreal stretch = std::max(target.width() / natural.width(), target.height() / natural.height());
  // Example: dpr 1.5 and a target 200 wide over a natural width of 100 give stretch 2 and ratio
  // ceil(12)/4 = 3; dpr 1 and stretch 0.3 give 0.5.
  const qreal ratio = std::max(0.25, std::ceil(dpr * stretch * 4.0) / 4.0);
  const QPixmap pixmap = assets::picturePixmap(picture, ratio);
  if (pixmap.isNull()) return;
  painter.save();
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.drawPixmap(target, pixmap, QRectF(pixmap.rect()));
  painter.restore();
}

void QtPictures::drawPixelExact(QPainter& painter, const Picture& picture, QPointF topLeft, qreal stretch) const {
  if (!isValidPicture(picture) || picture.list == PictureList::Keyboard || !(stretch > 0)) return;
  const qreal dpr = painter.device()->devicePixelRatioF();
  const QPixmap pixmap = assets::picturePixmap(picture, dpr * stretch);
  if (pixmap.isNull()) return;
  // Snapped to the device pixel grid: x 10.3 at dpr 2 becomes 21/2 = 10.5.
  const QPointF snapped(std::round(topLeft.x() * dpr) / dpr, std::round(topLeft.y() * dpr) / dpr);
  painter.save();
  painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
  // Dividing by dpr makes each pixmap pixel cover exactly one device pixel.
  painter.drawPixmap(QRectF(snapped, QSizeF(pixmap.size()) / dpr), pixmap, QRectF(pixmap.rect()));
  painter.restore();
}

void QtPictures::drawKeyboard(QPainter& painter, const QRectF& target, double areaWidth) const {
  const qreal dpr = painter.device()->devicePixelRatioF();
  const QSize device = (target.size() * dpr).toSize();
  if (device.isEmpty() || !(areaWidth > 0)) return;
  if (keyboardCache_.size() != device || keyboardCacheWidth_ != areaWidth) {
    const QImage image = keyboardFile_.isNull() ? assets::renderKeyboard(device, areaWidth)
                                                : assets::fitKeyboardPicture(keyboardFile_, device, areaWidth);
    keyboardCache_ = QPixmap::fromImage(image);
    keyboardCacheWidth_ = areaWidth;
  }
  painter.drawPixmap(target, keyboardCache_, QRectF(keyboardCache_.rect()));
}

}  // namespace quaverly::ui
