#pragma once
// The program's icon: its About picture.
#include <QIcon>
#include <QImage>

namespace quaverly::ui {

QImage appIconImage(int pixels);
QIcon appIcon();

}  // namespace quaverly::ui
