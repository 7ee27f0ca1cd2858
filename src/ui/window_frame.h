#pragma once
// What the desktop draws around a top-level window, in twips: the border on
// each side and the title bar. Zero where there is no window manager.
#include <QWidget>

#include "ui/twip_scale.h"

namespace quaverly::ui {

struct FrameTwips {
  int border = 0;
  int titleBar = 0;
  friend bool operator==(const FrameTwips&, const FrameTwips&) = default;
};

FrameTwips measureFrame(const QWidget& window, TwipScale scale);

}  // namespace quaverly::ui
