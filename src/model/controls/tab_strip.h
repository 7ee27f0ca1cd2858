#pragma once
// The tab strip that selects the track: tabs counted from 1, each with a
// caption; the selected tab; the page area below the tabs.
#include <algorithm>
#include <string>
#include <vector>

#include "model/controls/control.h"

namespace quaverly {

class TabStrip : public Control {
 public:
  using Control::Control;

  int Count() const { return static_cast<int>(captions_.size()); }
  // Caption of tab i (1-based); empty for a tab that does not exist.
  const std::string& Caption(int i) const;
  void setCaption(int i, std::string caption);

  // Appends a tab with an empty caption and returns its index. The first tab
  // of an empty strip becomes the selected one.
  int Add();
  // Puts a tab with an empty caption at position i (1 to Count() + 1); the
  // tabs from i on move one to the right and the selected tab stays selected.
  // The first tab of an empty strip becomes the selected one.
  void Insert(int i);
  // Removes tab i. When it was the selected tab, the tab now at its position
  // (or the last tab, when it was last) becomes selected.
  void Remove(int i);
  void Clear();

  // The selected tab's index, 0 when the strip is empty.
  int SelectedIndex() const { return selected_; }
  void select(int i);

  // The page area below the tabs, in the container's coordinates.
  int tabHeight() const { return tabHeight_; }
  void setTabHeight(int h) { set(tabHeight_, h); }
  int ClientLeft() const { return Left() + kMargin; }
  int ClientTop() const { return Top() + tabHeight_ + kMargin; }
  int ClientWidth() const { return std::max(Width() - 2 * kMargin, 0); }
  int ClientHeight() const { return std::max(Height() - tabHeight_ - 2 * kMargin, 0); }

  // A user click on tab i: selects it and raises Click.
  void userSelect(int i);
  Signal<> Click;

  // Raised when tabs are added, removed, recaptioned or selected.
  Signal<> tabsChanged;

 private:
  static constexpr int kMargin = 30;
  std::vector<std::string> captions_;
  int selected_ = 0;
  int tabHeight_ = 360;
};

}  // namespace quaverly
