#pragma once
// The key codes, shift masks and button masks that the core's events carry:
// Shift 1, Ctrl 2, Alt 4; left button 1, right 2, middle 4; key codes as the
// desktop numbers them (Delete 46, Left 37, "A" 65, ...).
#include <Qt>

namespace quaverly::ui {

int shiftMask(Qt::KeyboardModifiers modifiers);
int buttonMask(Qt::MouseButtons buttons);
// The key code of a Qt key; 0 for a key without one.
int keyCode(int qtKey);

}  // namespace quaverly::ui
