#pragma once
// A command button: its caption, or for a graphical button its model's
// picture centred on the button. It takes the focus when clicked, so a box
// being typed in loses the focus (and commits) before the click arrives.
#include <QPushButton>

#include "model/controls/simple_controls.h"
#include "ui/qt_pictures.h"
#include "ui/twip_scale.h"

namespace quaverly::ui {

class ButtonView : public QPushButton {
 public:
  ButtonView(Button& model, const QtPictures& pictures, TwipScale scale, QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  Button& model_;
  const QtPictures& pictures_;
  TwipScale scale_;
};

}  // namespace quaverly::ui
