#pragma once
// A picture control: draws its model's picture (stretched or at its own
// size), takes no keyboard focus, and forwards pointer moves, in twips of its
// model's area whatever its size on screen, and clicks.
#include <QWidget>

#include "model/controls/simple_controls.h"
#include "ui/qt_pictures.h"
#include "ui/twip_scale.h"

namespace quaverly::ui {

class ImageView : public QWidget {
 public:
  ImageView(Image& model, const QtPictures& pictures, TwipScale scale, QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  void forwardMove(const QMouseEvent* event, Qt::MouseButtons buttons);

  Image& model_;
  const QtPictures& pictures_;
  TwipScale scale_;
  bool pressed_ = false;
};

}  // namespace quaverly::ui
