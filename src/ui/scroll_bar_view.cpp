/*
 * Binds a vertical QScrollBar to a ScrollBar model whose Min may be larger than Max, counting bar
 * positions from Min.
 */
#include "ui/scroll_bar_view.h"

#include <cstdlib>

#include "ui/control_binding.h"
#include "ui/signal_link.h"

namespace quaverly::ui {

ScrollBarView::ScrollBarView(ScrollBar& model, TwipScale scale, QWidget* parent)
    : QScrollBar(Qt::Vertical, parent), model_(model) {
  setObjectName(QString::fromStdString(model.name()));
  setFocusPolicy(Qt::StrongFocus);
  followControl(this, model, scale);
  // Qt's bar counts from 0 at the top; the model's top end is Min.
  auto apply = [this] {
    // showing_ keeps the valueChanged raised by setting range and value from reaching
    // userSetValue.
    showing_ = true;
    setRange(0, std::abs(model_.Max() - model_.Min()));
    setSingleStep(model_.SmallChange());
    setPageStep(model_.LargeChange());
    setValue(position(model_.Value()));
    showing_ = false;
  };
  apply();
  link(this, model.changed, apply);
  connect(this, &QScrollBar::valueChanged, this, [this](int p) {
    if (!showing_) model_.userSetValue(modelValue(p));
  });
}

int ScrollBarView::modelValue(int position) const {
  // Example: Min 10, Max 0 and position 3 give 7; Min 0, Max 10 give 3.
  return model_.Min() <= model_.Max() ? model_.Min() + position : model_.Min() - position;
}

int ScrollBarView::position(int modelValue) const { return std::abs(modelValue - model_.Min()); }

}  // namespace quaverly::ui
