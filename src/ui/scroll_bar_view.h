#pragma once
// A vertical scroll bar over a model whose Min stands at the top end and Max
// at the bottom, whichever is larger: the arrows move SmallChange, the track
// LargeChange. It takes the focus when clicked, as a button does.
#include <QScrollBar>

#include "model/controls/simple_controls.h"
#include "ui/twip_scale.h"

namespace quaverly::ui {

class ScrollBarView : public QScrollBar {
 public:
  ScrollBarView(ScrollBar& model, TwipScale scale, QWidget* parent);

  // The model value shown at a position of the bar, 0 being the top end.
  int modelValue(int position) const;
  int position(int modelValue) const;

 private:
  ScrollBar& model_;
  bool showing_ = false;
};

}  // namespace quaverly::ui
