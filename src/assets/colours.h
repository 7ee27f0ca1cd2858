#pragma once
#include <QColor>

namespace quaverly::assets {

// The ground of the staff pictures and of selected palette faces.
inline const QColor kPaleYellow{254, 251, 226};
inline const QColor kInk{Qt::black};

}  // namespace quaverly::assets
