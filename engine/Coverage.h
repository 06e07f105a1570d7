// How much of each pixel a shape covers: text before it has a colour.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace wardrun {

// Rows run from the top. All around it lies nothing, and writing there does nothing.
class Coverage {
 public:
  Coverage(int width, int height)
      : width_(width), height_(height), amounts_(static_cast<std::size_t>(width) * height) {}

  int width() const { return width_; }
  int height() const { return height_; }

  // 0 to 255.
  int at(int x, int y) const { return contains(x, y) ? amounts_[y * width_ + x] : 0; }
  // Covers a pixel at least this much.
  void raise(int x, int y, int amount) {
    if (contains(x, y) && amount > at(x, y)) {
      amounts_[y * width_ + x] = static_cast<std::uint8_t>(amount);
    }
  }

  // Adds `shape`, grown by `radius` pixels all round, with its top left corner at (left, top).
  void add(const Coverage& shape, int left, int top, float radius);

 private:
  bool contains(int x, int y) const { return x >= 0 && x < width_ && y >= 0 && y < height_; }
  bool isInterior(int x, int y) const;

  int width_;
  int height_;
  std::vector<std::uint8_t> amounts_;
};

}  // namespace wardrun
