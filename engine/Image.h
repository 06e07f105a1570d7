// Pixels in main memory, on their way from a file or a font to the screen, or back for a
// screenshot.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Color.h"

namespace wardrun {

inline constexpr Color kClear{0, 0, 0, 0};

// Rows run from the top. Alpha is premultiplied, so that filtering leaves no fringe.
struct Image {
  int width = 0;
  int height = 0;
  std::vector<Color> pixels;

  Image() = default;
  Image(int columns, int rows, Color fill = kClear)
      : width(columns), height(rows), pixels(static_cast<std::size_t>(columns) * rows, fill) {}

  bool empty() const { return pixels.empty(); }
  Color& at(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
  const Color& at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

// The product of two bytes that stand for fractions of 255.
constexpr std::uint8_t multiplied(int a, int b) {
  return static_cast<std::uint8_t>((a * b + kOpaque / 2) / kOpaque);
}

constexpr Color premultiplied(Color color) {
  return {multiplied(color.r, color.a), multiplied(color.g, color.a), multiplied(color.b, color.a),
          color.a};
}

// Each pixel the mean of a square of four, `times` over. An odd last row or column is repeated.
Image halved(Image image, int times = 1);
// One row of that, from two of twice the width. For an odd last row both are the same.
void halveRows(std::span<const Color> upper, std::span<const Color> lower, std::span<Color> half);

// Decodes a PNG resource, halved `halvings` times. A bad one is reported and gives an empty image.
Image readPng(std::string_view name, int halvings = 0);

// The pixels of a PNG file, or what is wrong with it. This reports nothing, so it may run on any
// thread.
struct DecodedPng {
  Image image;
  std::string trouble;
};
DecodedPng decodePng(const std::string& path, int halvings = 0);

// Writes the bytes as they are. A failure is logged.
bool writePng(const Image& image, std::string_view path);

}  // namespace wardrun
