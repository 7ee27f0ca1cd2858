#pragma once
// Menus: each entry shows its model's caption (with its "&" mnemonic), follows
// its enabled and visible state, and a choice reaches MenuItem::userClick.
// No entry has a shortcut key.
#include <QMenuBar>
#include <initializer_list>

#include "core/controls/simple_controls.h"

namespace quaverly::ui {

// A menu of the bar, titled by `title`, holding `items` in order; an item whose
// caption is "-" is a separator.
QMenu* addMenu(QMenuBar* bar, MenuItem& title, std::initializer_list<MenuItem*> items);

}  // namespace quaverly::ui
