/*
 * Holds the program's version text as one compile-time constant.
 */
#pragma once
namespace quaverly {
inline constexpr const char* kVersion = "1.0";
}
