#pragma once
// The two passive controls: a frame with its bold caption, and a label.
#include <QGroupBox>
#include <QLabel>

#include "model/controls/simple_controls.h"
#include "ui/twip_scale.h"

namespace quaverly::ui {

QGroupBox* makeFrameView(Frame& model, TwipScale scale, QWidget* parent);
QLabel* makeLabelView(Label& model, TwipScale scale, QWidget* parent);

}  // namespace quaverly::ui
