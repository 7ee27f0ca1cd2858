#pragma once
// Every picture of the program, drawn with QPainter at the pixel size the
// core gives (picturePixelSize) times the screen's device pixel ratio.
#include <QImage>
#include <QPixmap>

#include "model/controls/picture.h"

namespace quaverly::assets {

// The picture drawn at its size times devicePixelRatio; the pixmap carries that
// ratio, so it paints at its logical size. An empty pixmap for PictureList::None
// or an invalid picture. Results are cached per picture and ratio.
QPixmap picturePixmap(const Picture& picture, qreal devicePixelRatio = 1.0);

// The keyboard area's width in the window's design, in twips. Keyboard.bmp is
// made for it.
inline constexpr double kDesignedKeyboardWidth = 11655;

// The keyboard picture of an area areaWidth twips wide, drawn from the key
// map in size pixels: white keys from the lower zone's ranges, black keys from
// the upper zone's, each where the key map puts it in twips of the area. The
// last key, open to the right, takes the rest of the area.
QImage renderKeyboard(QSize size, double areaWidth = kDesignedKeyboardWidth);

// A keyboard picture made for the designed width, laid over an area of
// another width in size pixels: every key keeps its place in twips, and the
// last key is stretched over the rest of the area (or cut where the area ends).
QImage fitKeyboardPicture(const QImage& designed, QSize size, double areaWidth);

}  // namespace quaverly::assets
