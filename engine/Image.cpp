/*
 * Shrinks images by averaging squares of four pixels. `halved` feeds pairs of rows to `halveRows`,
 * which can also be used alone on rows that come one at a time.
 */
#include "engine/Image.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <utility>

namespace wardrun {
namespace {

// All four channels at once: every other byte of a word leaves room for its sum.
Color meanOf(const std::array<Color, 4>& pixels) {
  constexpr std::uint32_t kEveryOtherByte = 0x00ff00ff;
  // Adds 2 to each sum before the division by 4, so that it rounds: 0, 0, 1, 1 gives 4 / 4 = 1. A
  // sum is at most 1022 and cannot spill into its neighbour.
  constexpr std::uint32_t kRounding = 0x00020002;
  std::uint32_t even = kRounding;
  std::uint32_t odd = kRounding;
  for (const Color pixel : pixels) {
    const auto word = std::bit_cast<std::uint32_t>(pixel);
    even += word & kEveryOtherByte;
    odd += word >> 8 & kEveryOtherByte;
  }
  // The shift pushes low bits of one sum into the gap above the next; the mask removes them.
  return std::bit_cast<Color>((even >> 2 & kEveryOtherByte) | (odd >> 2 & kEveryOtherByte) << 8);
}

}  // namespace

void halveRows(std::span<const Color> upper, std::span<const Color> lower, std::span<Color> half) {
  const auto last = static_cast<std::ptrdiff_t>(upper.size()) - 1;
  for (std::ptrdiff_t x = 0; x < std::ssize(half); ++x) {
    const std::ptrdiff_t left = 2 * x;
    // With a width of 3, the second pixel reads column 2 twice.
    const std::ptrdiff_t right = std::min(left + 1, last);
    half[x] = meanOf({upper[left], upper[right], lower[left], lower[right]});
  }
}

Image halved(Image image, int times) {
  for (; times > 0 && !image.empty(); --times) {
    Image half((image.width + 1) / 2, (image.height + 1) / 2);
    const auto row = [&](int y) {
      return std::span<const Color>(&image.at(0, std::min(y, image.height - 1)), image.width);
    };
    for (int y = 0; y < half.height; ++y) {
      halveRows(row(2 * y), row(2 * y + 1), std::span(&half.at(0, y), half.width));
    }
    // `row` refers to `image`, so this must wait until all rows are done.
    image = std::move(half);
  }
  return image;
}

}  // namespace wardrun
