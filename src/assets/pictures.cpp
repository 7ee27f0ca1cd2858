/*
 * Produces every picture as a pixmap at a given device pixel ratio and caches it under its list,
 * element, number and ratio. picturePixmap rejects invalid requests, looks in the cache and draws
 * on a miss. drawPicture renders the keyboard directly at device size, and paints everything else
 * into a transparent image through paintPicture, which dispatches on the list. The cache is
 * emptied by a post routine when the application shuts down.
 */
#include "assets/pictures.h"

#include <QCoreApplication>
#include <QPainter>
#include <map>
#include <tuple>

#include "assets/button_faces.h"
#include "assets/staff_pictures.h"
#include "assets/window_art.h"

namespace quaverly::assets {
namespace {

// Paints the picture's whole logical area; the painter already carries the
// device pixel ratio.
void paintPicture(QPainter& painter, const Picture& picture, QSize size) {
  switch (picture.list) {
    case PictureList::StaffNotes:
      // Element 0 is the clef slice; elements 1 to 6 are cast to NoteType, and number selects the
      // pitch.
      if (picture.element == 0)
        paintClefSlice(painter, size.width());
      else
        paintPitchSlice(painter, size.width(), static_cast<NoteType>(picture.element), picture.number);
      return;
    case PictureList::StaffRests: paintRestSlice(painter, size.width(), restOfStaffPicture(picture.number)); return;
    case PictureList::PaletteFaces: paintPaletteFace(painter, size, picture.number); return;
    case PictureList::EntryModeFaces: paintEntryModeFace(painter, size, picture.number); return;
    case PictureList::RestFaces: paintRestFace(painter, size, picture.number); return;
    case PictureList::AmplitudeScale: paintAmplitudeWedge(painter, size); return;
    case PictureList::AboutArt: paintAboutArt(painter, size); return;
    case PictureList::Keyboard:
    // The keyboard never gets here because drawPicture handles it first; None paints nothing.
    case PictureList::None: return;
  }
}

QImage drawPicture(const Picture& picture, qreal devicePixelRatio) {
  const PixelSize logical = picturePixelSize(picture);
  const QSize logicalSize(logical.width, logical.height);
  // With a ratio of 2, a 15 × 29 face becomes a 30 × 58 image.
  const QSize deviceSize = (QSizeF(logicalSize) * devicePixelRatio).toSize();
  if (picture.list == PictureList::Keyboard) {
    QImage keyboard = renderKeyboard(deviceSize);
    keyboard.setDevicePixelRatio(devicePixelRatio);
    return keyboard;
  }
  QImage image(deviceSize, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  image.setDevicePixelRatio(devicePixelRatio);
  QPainter painter(&image);
  // The painter works in logical units, so the image's ratio scales every shape to device pixels.
  paintPicture(painter, picture, logicalSize);
  return image;
}

using CacheKey = std::tuple<PictureList, int, int, qreal>;

std::map<CacheKey, QPixmap>& pixmapCache() {
  static std::map<CacheKey, QPixmap> cache;
  return cache;
}

// Pixmaps belong to the application; they go before it does.
void clearPixmapCache() { pixmapCache().clear(); }

}  // namespace

QPixmap picturePixmap(const Picture& picture, qreal devicePixelRatio) {
  if (!isValidPicture(picture) || devicePixelRatio <= 0) return {};
  auto& cache = pixmapCache();
  // Entries are removed only by clearPixmapCache, so the cache is empty only before its first
  // insert and the routine is registered once.
  if (cache.empty()) qAddPostRoutine(clearPixmapCache);
  // The ratio is part of the key, so ratios 1 and 2 give separate pixmaps.
  const CacheKey key{picture.list, picture.element, picture.number, devicePixelRatio};
  auto found = cache.find(key);
  if (found == cache.end())
    found = cache.emplace(key, QPixmap::fromImage(drawPicture(picture, devicePixelRatio))).first;
  return found->second;
}

}  // namespace quaverly::assets
