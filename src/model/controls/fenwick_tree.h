#pragma once
// Prefix sums of a sequence of non-negative numbers that change one at a
// time: a change and a sum each take a logarithmic number of steps, and so
// does finding where the running sum passes a value.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace quaverly {

class FenwickTree {
 public:
  // Builds the tree over these values in one pass.
  void assign(const std::vector<std::int64_t>& values) {
    tree_.assign(values.size() + 1, 0);
    for (std::size_t i = 1; i < tree_.size(); ++i) {
      tree_[i] += values[i - 1];
      const std::size_t parent = i + (i & (~i + 1));
      if (parent < tree_.size()) tree_[parent] += tree_[i];
    }
  }
  std::size_t size() const { return tree_.empty() ? 0 : tree_.size() - 1; }

  void add(std::size_t index, std::int64_t delta) {
    for (std::size_t i = index + 1; i < tree_.size(); i += i & (~i + 1)) tree_[i] += delta;
  }

  // The sum of the first `count` values.
  std::int64_t prefix(std::size_t count) const {
    std::int64_t sum = 0;
    for (std::size_t i = count; i > 0; i -= i & (~i + 1)) sum += tree_[i];
    return sum;
  }

  // The first index whose running sum (through it) exceeds `value`, with the
  // sum of the values before it; size() when the whole sum does not.
  struct Place {
    std::size_t index;
    std::int64_t before;
  };
  Place firstExceeding(std::int64_t value) const {
    std::size_t pos = 0;
    std::int64_t sum = 0;
    std::size_t step = 1;
    while (step * 2 < tree_.size()) step *= 2;
    for (; step > 0; step /= 2) {
      if (pos + step < tree_.size() && sum + tree_[pos + step] <= value) {
        pos += step;
        sum += tree_[pos];
      }
    }
    return {pos, sum};
  }

 private:
  std::vector<std::int64_t> tree_;  // 1-based
};

}  // namespace quaverly
