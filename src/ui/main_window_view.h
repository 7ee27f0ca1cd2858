#pragma once
// The main window on screen: the menus, every control of its control table
// on the client area, the track grids on the tab strip, and the About window.
// Its caption, background, visibility and enabled state follow the window
// model; a resize tells the model the new outer size in twips, which runs the
// layout rule; closing it is the model's Unload.
#include <QMainWindow>
#include <QSize>

#include "application/main_window.h"
#include "ui/qt_pictures.h"
#include "ui/twip_scale.h"
#include "ui/window_frame.h"

namespace quaverly::ui {

class AboutWindowView;
class GridStack;

class MainWindowView : public QMainWindow {
 public:
  MainWindowView(MainWindow& form, const QtPictures& pictures, TwipScale scale);

  QWidget* clientArea() const { return centralWidget(); }
  GridStack* grids() const { return grids_; }
  AboutWindowView* about() const { return about_; }
  // The desktop's title bar and border around this window, as last measured.
  const FrameTwips& frame() const { return frame_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void showWindowModel();
  void sizeFromModel();
  // Measures the frame and reports the outer size to the model when it changed.
  void reportSize();
  int menuBarHeight() const;

  Window& model_;
  TwipScale scale_;
  GridStack* grids_ = nullptr;
  AboutWindowView* about_ = nullptr;
  FrameTwips frame_;
  QSize reported_;  // the outer size in twips that the model last heard from this view
  bool reporting_ = false;
};

}  // namespace quaverly::ui
