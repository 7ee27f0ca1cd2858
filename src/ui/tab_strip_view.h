#pragma once
// The tab strip: a tab bar over a page frame. Tabs and the selected tab follow
// the model; a click on a tab (also on the selected one) and a change of tab
// by keyboard reach TabStrip::userSelect. The model learns the real height of
// the tabs, so that its client area, where the track grids lie, is right.
#include <QTabBar>
#include <QWidget>

#include "model/controls/tab_strip.h"
#include "ui/twip_scale.h"

namespace quaverly::ui {

class TabStripView : public QWidget {
 public:
  TabStripView(TabStrip& model, TwipScale scale, QWidget* parent);
  QTabBar* tabBar() const { return bar_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void showTabs();
  void placeBar();
  int barHeight() const;

  TabStrip& model_;
  QTabBar* bar_;
  bool showing_ = false;
};

}  // namespace quaverly::ui
