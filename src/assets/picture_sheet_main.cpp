// Writes a contact sheet of every picture of the program, for looking at the
// art: picture_sheet [path [device-pixel-ratio]], by default
// /tmp/pictures.png at ratio 1. Each staff list is one row that starts with
// the clef, so the slices show whether they join into one staff.
#include <QGuiApplication>
#include <QPainter>
#include <cstdlib>
#include <vector>

#include "assets/pictures.h"

namespace {

using quaverly::Picture;
using quaverly::PictureList;

bool staffSlice(const Picture& picture) {
  return picture.list == PictureList::StaffNotes || picture.list == PictureList::StaffRests;
}

std::vector<std::vector<Picture>> sheetRows() {
  std::vector<std::vector<Picture>> rows;
  for (int element = 1; element <= 6; ++element) {
    std::vector<Picture> row{quaverly::staffNotePicture(0, 1)};
    for (int number = 1; number <= 88; ++number) row.push_back(quaverly::staffNotePicture(element, number));
    rows.push_back(row);
  }
  std::vector<Picture> rests{quaverly::staffNotePicture(0, 1)};
  for (int number = 1; number <= 6; ++number) rests.push_back(quaverly::listPicture(PictureList::StaffRests, number));
  rows.push_back(rests);
  std::vector<Picture> faces;
  for (PictureList list : {PictureList::PaletteFaces, PictureList::EntryModeFaces, PictureList::RestFaces,
                           PictureList::AmplitudeScale, PictureList::AboutArt, PictureList::Keyboard})
    for (int number = 1; number <= quaverly::pictureCount(list); ++number)
      faces.push_back(quaverly::listPicture(list, number));
  rows.push_back(faces);
  return rows;
}

}  // namespace

int main(int argc, char** argv) {
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QGuiApplication app(argc, argv);
  const QString path = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("/tmp/pictures.png");
  const qreal ratio = argc > 2 ? std::atof(argv[2]) : 1.0;
  constexpr int kGap = 6;

  const auto rows = sheetRows();
  int width = 0, height = 0;
  for (const auto& row : rows) {
    int rowWidth = 0, rowHeight = 0;
    for (const Picture& picture : row) {
      const quaverly::PixelSize size = quaverly::picturePixelSize(picture);
      rowWidth += size.width + (staffSlice(picture) ? 0 : kGap);
      rowHeight = std::max(rowHeight, size.height);
    }
    width = std::max(width, rowWidth);
    height += rowHeight + kGap;
  }

  QImage sheet((QSizeF(width, height) * ratio).toSize(), QImage::Format_RGB32);
  sheet.setDevicePixelRatio(ratio);
  sheet.fill(QColor(160, 160, 160));
  QPainter painter(&sheet);
  int y = 0;
  for (const auto& row : rows) {
    int x = 0, rowHeight = 0;
    for (const Picture& picture : row) {
      const quaverly::PixelSize size = quaverly::picturePixelSize(picture);
      painter.drawPixmap(x, y, quaverly::assets::picturePixmap(picture, ratio));
      // Staff slices stand edge to edge like columns of a track; the rest
      // have a gap between them.
      x += size.width + (staffSlice(picture) ? 0 : kGap);
      rowHeight = std::max(rowHeight, size.height);
    }
    y += rowHeight + kGap;
  }
  painter.end();
  return sheet.save(path) ? 0 : 1;
}
