#pragma once
// What every control view shares with its model: place, visibility, enabled
// state and font follow the model for as long as the widget lives.
#include <QFont>
#include <QWidget>

#include "model/controls/control.h"
#include "ui/twip_scale.h"

namespace quaverly::ui {

// The desktop's sans-serif font at the model's size and weight; the design's
// "MS Sans Serif" maps to it.
QFont fontFor(const FontChoice& choice);

Qt::Alignment horizontalAlignment(Alignment a);

// Applies the model's place, visibility, enabled state and font now and on
// every change of the model.
void followControl(QWidget* widget, Control& model, TwipScale scale);

}  // namespace quaverly::ui
