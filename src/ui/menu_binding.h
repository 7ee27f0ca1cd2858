#pragma once
// Menus: each entry shows its model's caption (with its "&" mnemonic), follows
// its enabled and visible state, and a choice reaches MenuItem::userClick.
// An entry has a shortcut key only when its model names one of the
// desktop's standard keys (Undo, Redo), which takes the desktop's own sequence.
#include <QMenu>
#include <QMenuBar>
#include <map>
#include <span>

#include "model/controls/control_table.h"

namespace quaverly::ui {

// A menu of the bar, titled by `title`.
QMenu* addMenu(QMenuBar* bar, MenuItem& title);
// An item at the end of a menu; an item whose caption is "-" is a separator.
void addMenuItem(QMenu* menu, MenuItem& item);

// The menus of a menu table, in its order.
template <class Controls>
void addMenus(QMenuBar* bar, Controls& controls, std::span<const MenuEntry<Controls>> menus) {
  std::map<const MenuItem*, QMenu*> made;
  for (const MenuEntry<Controls>& entry : menus) {
    MenuItem& item = controls.*entry.item;
    if (entry.menu)
      addMenuItem(made.at(&(controls.*entry.menu)), item);
    else
      made[&item] = addMenu(bar, item);
  }
}

// One more item in a menu, before the entry `before` (at the end when null).
QAction* insertMenuItem(QMenu* menu, MenuItem& item, QAction* before);

}  // namespace quaverly::ui
