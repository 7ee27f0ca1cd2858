/*
 * Keeps the loaded grids in a map from element number to shared pointer, with element 0 created at
 * construction as the template. Load copies the template's design and placement into a new hidden
 * grid. Unload and take remove an element after raising unloaded, and put adds one back. nextZ_ is
 * a counter handed to each grid that is loaded or brought to the front.
 */
#include "model/controls/grid_array.h"

namespace quaverly {

GridArray::GridArray(std::string name) : name_(std::move(name)) {
  // The template gets the default design; Unload and take both refuse element 0.
  grids_.emplace(0, std::make_shared<Grid>(name_ + "(0)"));
}

Grid* GridArray::find(int n) const {
  auto it = grids_.find(n);
  return it == grids_.end() ? nullptr : it->second.get();
}

std::shared_ptr<Grid> GridArray::share(int n) const {
  auto it = grids_.find(n);
  return it == grids_.end() ? nullptr : it->second;
}

Grid& GridArray::Load(int n) {
  if (Grid* g = find(n)) return *g;
  const Grid& t = *grids_.at(0);
  // Names follow name_(n): element 3 of an array named g is g(3).
  auto grid = std::make_shared<Grid>(name_ + "(" + std::to_string(n) + ")", t.design());
  grid->Move(t.Left(), t.Top(), t.Width(), t.Height());
  grid->setVisible(false);
  // A new control starts in front of those loaded before it.
  grid->setZOrder(nextZ_++);
  // The reference is taken before the pointer moves into the map; map nodes stay in place, so it
  // stays good.
  Grid& ref = *grid;
  grids_.emplace(n, std::move(grid));
  loaded(n);
  return ref;
}

void GridArray::Unload(int n) {
  if (n == 0 || !isLoaded(n)) return;
  // unloaded is raised while the grid is still in the map, so listeners can still look it up.
  // Erasing destroys the grid only when no share() holder keeps it.
  unloaded(n);
  grids_.erase(n);
}

std::shared_ptr<Grid> GridArray::take(int n) {
  if (n == 0 || !isLoaded(n)) return nullptr;
  unloaded(n);
  auto it = grids_.find(n);
  std::shared_ptr<Grid> grid = std::move(it->second);
  grids_.erase(it);
  return grid;
}

void GridArray::put(int n, std::shared_ptr<Grid> grid) {
  // A grid put back keeps the z-order it had; put gives it no new one.
  if (n == 0 || !grid || isLoaded(n)) return;
  grids_.emplace(n, std::move(grid));
  loaded(n);
}

std::vector<int> GridArray::indices() const {
  std::vector<int> out;
  out.reserve(grids_.size());
  for (const auto& [n, g] : grids_) out.push_back(n);
  return out;
}

void GridArray::ZOrder(int n) {
  if (Grid* g = find(n)) g->setZOrder(nextZ_++);
}

int GridArray::frontmost() const {
  int best = 0;
  std::uint64_t bestZ = 0;
  for (const auto& [n, g] : grids_)
    if (n != 0 && g->zOrder() >= bestZ) best = n, bestZ = g->zOrder();
  return best;
}

}  // namespace quaverly
