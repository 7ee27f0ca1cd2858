#include "assets/pictures.h"

#include <QPainter>

namespace quaverly::assets {

QPixmap picturePixmap(const Picture& picture, qreal devicePixelRatio) {
  const PixelSize size = picturePixelSize(picture);
  if (size.width <= 0) return {};
  QImage image(qRound(size.width * devicePixelRatio), qRound(size.height * devicePixelRatio),
               QImage::Format_ARGB32_Premultiplied);
  image.fill(QColor(254, 251, 226));
  image.setDevicePixelRatio(devicePixelRatio);
  return QPixmap::fromImage(image);
}

QImage renderKeyboard(QSize size) {
  QImage image(size, QImage::Format_RGB32);
  image.fill(Qt::white);
  return image;
}

}  // namespace quaverly::assets
