/*
 * Builds the twip scale from the primary screen's logical horizontal DPI.
 */
#include "ui/twip_scale.h"

#include <QGuiApplication>
#include <QScreen>

namespace quaverly::ui {

TwipScale TwipScale::forPrimaryScreen() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  // Without a screen, 96 dpi gives 15 twips per pixel.
  return TwipScale(screen ? screen->logicalDotsPerInchX() : 96.0);
}

}  // namespace quaverly::ui
