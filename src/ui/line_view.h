#pragma once
// A separator line between two points of its container, drawn etched.
#include <QWidget>

#include "model/controls/simple_controls.h"
#include "ui/twip_scale.h"

namespace quaverly::ui {

class LineView : public QWidget {
 public:
  LineView(Line& model, TwipScale scale, QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void place();
  Line& model_;
  TwipScale scale_;
};

}  // namespace quaverly::ui
