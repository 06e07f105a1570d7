// A colour with straight (not premultiplied) alpha.
#pragma once

#include <cstdint>

namespace wardrun {

inline constexpr int kOpaque = 255;

struct Color {
  std::uint8_t r = 255;
  std::uint8_t g = 255;
  std::uint8_t b = 255;
  std::uint8_t a = kOpaque;

  constexpr bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{255, 255, 255};
inline constexpr Color kBlack{0, 0, 0};

}  // namespace wardrun
