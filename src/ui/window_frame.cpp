/*
 * Derives one side's border from half the width gap between frame and client rectangles, and the
 * title bar from their top gap, each clamped at zero and rounded to twips.
 */
#include "ui/window_frame.h"

#include <algorithm>

namespace quaverly::ui {

FrameTwips measureFrame(const QWidget& window, TwipScale scale) {
  const QRect outer = window.frameGeometry();
  const QRect inner = window.geometry();
  return {scale.twipsRounded(std::max(0, (outer.width() - inner.width()) / 2)),
          scale.twipsRounded(std::max(0, inner.top() - outer.top()))};
}

}  // namespace quaverly::ui
