#pragma once
// The numbered set of track grids trackGrids(n). Element 0 is the hidden template
// whose design values every loaded element starts from.
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "model/controls/grid.h"

namespace quaverly {

class GridArray {
 public:
  explicit GridArray(std::string name);

  Grid& templateGrid() { return *grids_.at(0); }

  // The loaded element n; throws std::out_of_range when it is not loaded.
  Grid& operator()(int n) { return *grids_.at(n); }
  const Grid& operator()(int n) const { return *grids_.at(n); }
  Grid* find(int n) const;
  // A share in element n, for a view that may outlive its unloading; null when not loaded.
  std::shared_ptr<Grid> share(int n) const;
  bool isLoaded(int n) const { return grids_.count(n) != 0; }

  // A new, invisible grid with the template's design values and placement.
  // Loading an element that is loaded already returns it unchanged.
  Grid& Load(int n);
  void Unload(int n);
  // Unloads element n but hands the grid over whole instead of destroying
  // it; null when n is not loaded (or is the template).
  std::shared_ptr<Grid> take(int n);
  // Loads a grid handed over by take() as element n again, as it was; does
  // nothing when n is loaded already.
  void put(int n, std::shared_ptr<Grid> grid);
  int Count() const { return static_cast<int>(grids_.size()); }

  // The loaded element numbers in ascending order, the template included.
  std::vector<int> indices() const;

  // Brings element n in front of every other grid (ZOrder 0).
  void ZOrder(int n);
  // The loaded track grid that is in front of the others (0 when none).
  int frontmost() const;

  Signal<int> loaded;    // element number
  Signal<int> unloaded;  // element number, raised before the grid is destroyed

 private:
  std::string name_;
  std::map<int, std::shared_ptr<Grid>> grids_;
  std::uint64_t nextZ_ = 1;
};

}  // namespace quaverly
