#include "ui/menu_binding.h"

#include <QAction>
#include <QMenu>

#include "ui/signal_link.h"

namespace quaverly::ui {

namespace {

void bindAction(QAction* action, MenuItem& model) {
  action->setObjectName(QString::fromStdString(model.name()));
  auto apply = [action, &model] {
    action->setSeparator(model.separator());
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
  bindAction(menu->menuAction(), title);
  bar->addMenu(menu);
  return menu;
}

void addMenuItem(QMenu* menu, MenuItem& item) {
  auto* action = new QAction(menu);
  bindAction(action, item);
  QObject::connect(action, &QAction::triggered, action, [&item] { item.userClick(); });
  menu->addAction(action);
}

}  // namespace quaverly::ui
