#pragma once
// Every picture of the program, drawn with QPainter at the pixel size the
// core gives (picturePixelSize) times the screen's device pixel ratio.
#include <QImage>
#include <QPixmap>

#include "core/controls/picture.h"

namespace quaverly::assets {

// The picture drawn at its size times devicePixelRatio; the pixmap carries that
// ratio, so it paints at its logical size. An empty pixmap for PictureList::None
// or an invalid picture. Results are cached per picture and ratio.
QPixmap picturePixmap(const Picture& picture, qreal devicePixelRatio = 1.0);

// The keyboard picture drawn from the key map, at any size: white keys from
// the lower zone's ranges, black keys from the upper zone's.
QImage renderKeyboard(QSize size);

}  // namespace quaverly::assets
