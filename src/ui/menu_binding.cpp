/*
 * Ties Qt menu actions to MenuItem models. bindAction names an action and sets its shortcut once.
 * It applies the caption, separator, enabled and visible state now and again on each change of the
 * model. The public functions create the menu or action, bind it and, for items, route triggered
 * to userClick.
 */
#include "ui/menu_binding.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>

#include "ui/signal_link.h"

namespace quaverly::ui {

namespace {

// Only Undo and Redo map to a key sequence; None gives an empty sequence, which leaves the action
// without a shortcut.
QKeySequence keysOf(StandardKey key) {
  switch (key) {
    case StandardKey::Undo: return QKeySequence::Undo;
    case StandardKey::Redo: return QKeySequence::Redo;
    case StandardKey::None: break;
  }
  return {};
}

void bindAction(QAction* action, MenuItem& model) {
  action->setObjectName(QString::fromStdString(model.name()));
  action->setShortcut(keysOf(model.shortcut()));
  auto apply = [action, &model] {
    action->setSeparator(model.separator());
    // A separator takes no text, so its caption is not copied.
    if (!model.separator()) action->setText(QString::fromStdString(model.Caption()));
    action->setEnabled(model.Enabled());
    action->setVisible(model.Visible());
  };
  apply();
  link(action, model.changed, apply);
}

}  // namespace

QMenu* addMenu(QMenuBar* bar, MenuItem& title) {
  auto* menu = new QMenu(bar);
  menu->setObjectName(QString::fromStdString(title.name()));
  // A menu title is bound through its menu action but gets no triggered connection, so opening the
  // menu reaches no userClick.
  bindAction(menu->menuAction(), title);
  bar->addMenu(menu);
  return menu;
}

void addMenuItem(QMenu* menu, MenuItem& item) {
  auto* action = new QAction(menu);
  bindAction(action, item);
  // The action is the connection's context, so the connection ends when the action is deleted. The
  // captured item must outlive the action.
  QObject::connect(action, &QAction::triggered, action, [&item] { item.userClick(); });
  menu->addAction(action);
}

QAction* insertMenuItem(QMenu* menu, MenuItem& item, QAction* before) {
  auto* action = new QAction(menu);
  bindAction(action, item);
  QObject::connect(action, &QAction::triggered, action, [&item] { item.userClick(); });
  menu->insertAction(before, action);
  return action;
}

}  // namespace quaverly::ui
