/*
 * Keeps the tab captions and the 1-based selected index in step through every edit: out-of-range
 * indexes are ignored, and each edit that goes through raises tabsChanged once.
 */
#include "model/controls/tab_strip.h"

namespace quaverly {

namespace {
const std::string kNoCaption;
}

const std::string& TabStrip::Caption(int i) const {
  return i >= 1 && i <= Count() ? captions_[static_cast<std::size_t>(i - 1)] : kNoCaption;
}

void TabStrip::setCaption(int i, std::string caption) {
  if (i < 1 || i > Count()) return;
  captions_[static_cast<std::size_t>(i - 1)] = std::move(caption);
  tabsChanged();
}

int TabStrip::Add() {
  captions_.emplace_back();
  if (selected_ == 0) selected_ = 1;
  tabsChanged();
  return Count();
}

void TabStrip::Insert(int i) {
  if (i < 1 || i > Count() + 1) return;
  captions_.emplace(captions_.begin() + (i - 1));
  if (selected_ == 0)
    selected_ = 1;
  else if (selected_ >= i)
    ++selected_;
  tabsChanged();
}

void TabStrip::Remove(int i) {
  if (i < 1 || i > Count()) return;
  captions_.erase(captions_.begin() + (i - 1));
  // When the selected last tab goes (say tab 3 of 3 selected), Count() is then 2, so the selection
  // steps back to 2; a removed tab left of the selection shifts it left.
  if (captions_.empty())
    selected_ = 0;
  else if (selected_ > i || selected_ > Count())
    --selected_;
  tabsChanged();
}

void TabStrip::Clear() {
  captions_.clear();
  selected_ = 0;
  tabsChanged();
}

void TabStrip::select(int i) {
  if (i < 1 || i > Count() || i == selected_) return;
  selected_ = i;
  tabsChanged();
}

void TabStrip::userSelect(int i) {
  if (i < 1 || i > Count()) return;
  select(i);
  // Click is raised even for the tab already selected, where select() returns without raising
  // tabsChanged.
  Click();
}

}  // namespace quaverly
