#pragma once
// Every control of the main window's inventory as a widget on the client area
// (or inside its frame), and the views of the track grids.
#include <QWidget>

#include "core/form1.h"
#include "ui/qt_pictures.h"
#include "ui/twip_scale.h"

namespace quaverly::ui {

class GridStack;

GridStack* buildControls(Form1& form, const QtPictures& pictures, TwipScale scale, QWidget* client);

}  // namespace quaverly::ui
