#pragma once
// A widget for every row of a window's control table, made in the table's
// order (the order the keyboard focus moves in), each inside the view of
// its frame; and the main window's controls with the views of its track grids.
#include <QWidget>
#include <map>
#include <span>
#include <variant>

#include "application/main_window_controls.h"
#include "model/controls/control_table.h"
#include "ui/qt_pictures.h"
#include "ui/twip_scale.h"

namespace quaverly::ui {

class GridStack;

// The view of one control, by its kind.
QWidget* makeView(Frame& model, const QtPictures& pictures, TwipScale scale, QWidget* parent);
QWidget* makeView(Label& model, const QtPictures& pictures, TwipScale scale, QWidget* parent);
QWidget* makeView(TextBox& model, const QtPictures& pictures, TwipScale scale, QWidget* parent);
QWidget* makeView(Button& model, const QtPictures& pictures, TwipScale scale, QWidget* parent);
QWidget* makeView(Image& model, const QtPictures& pictures, TwipScale scale, QWidget* parent);
QWidget* makeView(Line& model, const QtPictures& pictures, TwipScale scale, QWidget* parent);
QWidget* makeView(ScrollBar& model, const QtPictures& pictures, TwipScale scale, QWidget* parent);
QWidget* makeView(TabStrip& model, const QtPictures& pictures, TwipScale scale, QWidget* parent);

using ControlViews = std::map<const Control*, QWidget*>;

template <class Controls>
ControlViews makeControlViews(Controls& controls, std::span<const ControlEntry<Controls>> table,
                              const QtPictures& pictures, TwipScale scale, QWidget* client) {
  ControlViews views;
  for (const ControlEntry<Controls>& entry : table) {
    QWidget* parent = entry.container ? views.at(&(controls.*entry.container)) : client;
    std::visit(
        [&](auto member) {
          auto& control = controls.*member;
          views[&control] = makeView(control, pictures, scale, parent);
        },
        entry.control);
  }
  return views;
}

// Every control of the main window on the client area, and the views of the
// track grids in front of the tab strip.
GridStack* buildControls(MainWindowControls& controls, const QtPictures& pictures, TwipScale scale, QWidget* client);

}  // namespace quaverly::ui
