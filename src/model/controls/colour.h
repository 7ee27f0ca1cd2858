#pragma once
// A cell or control colour: the control's default, a plain RGB value, or a
// colour of the desktop that only the view can resolve.
#include <cstdint>

namespace quaverly {

struct Colour {
  enum class Kind : std::uint8_t { Default, Rgb, ActiveTitleBar };
  Kind kind = Kind::Default;
  std::uint8_t r = 0, g = 0, b = 0;

  static constexpr Colour rgb(std::uint8_t r, std::uint8_t g, std::uint8_t b) { return {Kind::Rgb, r, g, b}; }
  static constexpr Colour white() { return rgb(255, 255, 255); }
  static constexpr Colour activeTitleBar() { return {Kind::ActiveTitleBar, 0, 0, 0}; }
  friend constexpr bool operator==(const Colour&, const Colour&) = default;
};

}  // namespace quaverly
