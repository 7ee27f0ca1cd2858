#pragma once
// The About window about: its picture, credit labels and "Ok" button, shown
// as a separate window while its model is visible. "Ok", Escape and closing
// the window all go to the model, whose handlers hide it again.
#include <QDialog>

#include "application/about_window.h"
#include "ui/qt_pictures.h"
#include "ui/twip_scale.h"
#include "ui/window_frame.h"

namespace quaverly::ui {

class AboutWindowView : public QDialog {
 public:
  AboutWindowView(AboutWindow& form, const QtPictures& pictures, TwipScale scale, QWidget* owner);

  void reject() override;

 protected:
  void closeEvent(QCloseEvent* event) override;
  void moveEvent(QMoveEvent* event) override;

 private:
  void showWindowModel();
  // The client area is the model's outer size less the desktop's frame.
  void fitFrame(const FrameTwips& frame);

  AboutWindow& form_;
  TwipScale scale_;
  FrameTwips frame_{-1, -1};
  bool placed_ = false;
};

}  // namespace quaverly::ui
