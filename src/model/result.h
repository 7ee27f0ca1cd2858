#pragma once
// A value, or the reason there is none: what reading, checking and writing
// return, so that a refusal is an ordinary value the caller looks at.
#include <type_traits>
#include <utility>
#include <variant>

namespace quaverly {

// The reason of a refused Result, until it is given to one.
template <class E>
struct Failure {
  E why;
};

template <class E>
Failure<std::decay_t<E>> failure(E&& why) {
  return {std::forward<E>(why)};
}

template <class T, class E>
class [[nodiscard]] Result {
 public:
  Result(T value) : state_(std::in_place_index<0>, std::move(value)) {}
  template <class F>
  Result(Failure<F> failure) : state_(std::in_place_index<1>, E(std::move(failure.why))) {}

  bool ok() const { return state_.index() == 0; }
  // The value of a result that is ok().
  T& value() { return std::get<0>(state_); }
  const T& value() const { return std::get<0>(state_); }
  // The reason of a result that is not ok().
  const E& error() const { return std::get<1>(state_); }

 private:
  std::variant<T, E> state_;
};

}  // namespace quaverly
