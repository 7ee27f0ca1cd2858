/*
 * Draws the AboutArt list picture at index 1 into transparent square images, and gathers six of
 * them, from 16 to 256 pixels, into the program's icon, each drawn at its own size.
 */
#include "ui/app_icon.h"

#include <QPainter>

#include "ui/qt_pictures.h"

namespace quaverly::ui {

QImage appIconImage(int pixels) {
  QImage image(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  QtPictures().draw(painter, listPicture(PictureList::AboutArt, 1), QRectF(0, 0, pixels, pixels));
  return image;
}

QIcon appIcon() {
  QIcon icon;
  for (int pixels : {16, 32, 48, 64, 128, 256}) icon.addPixmap(QPixmap::fromImage(appIconImage(pixels)));
  return icon;
}

}  // namespace quaverly::ui
