#include "ui/grid_stack.h"

#include <algorithm>

#include "ui/signal_link.h"

namespace quaverly::ui {

GridStack::GridStack(GridArray& grids, const QtPictures& pictures, TwipScale scale, QWidget* parent)
    : QObject(parent), grids_(grids), pictures_(pictures), scale_(scale), parent_(parent) {
  for (int n : grids.indices()) add(n);
  link(this, grids.loaded, [this](int n) { add(n); });
  link(this, grids.unloaded, [this](int n) { remove(n); });
}

GridView* GridStack::view(int n) const {
  auto it = views_.find(n);
  return it == views_.end() ? nullptr : it->second.data();
}

void GridStack::add(int n) {
  if (views_.count(n)) return;
  std::shared_ptr<Grid> grid = grids_.share(n);
  auto* view = new GridView(grid, pictures_, scale_, parent_);
  views_[n] = view;
  link(view, grid->changed, [this] { restack(); });
  restack();
}

void GridStack::remove(int n) {
  auto it = views_.find(n);
  if (it == views_.end()) return;
  // The grid leaves the array right after this signal; the view may be in
  // the middle of handling an event, so it goes later, keeping its grid
  // alive until then.
  if (GridView* view = it->second) {
    view->detach();
    view->deleteLater();
  }
  views_.erase(it);
  order_.erase(std::remove(order_.begin(), order_.end(), n), order_.end());
}

void GridStack::restack() {
  std::vector<int> order;
  for (const auto& [n, view] : views_) order.push_back(n);
  std::stable_sort(order.begin(), order.end(), [this](int a, int b) { return grids_(a).zOrder() < grids_(b).zOrder(); });
  if (order == order_) return;
  order_ = order;
  for (int n : order_)
    if (GridView* view = views_[n]) view->raise();
}

}  // namespace quaverly::ui
