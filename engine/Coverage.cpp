#include "engine/Coverage.h"

#include <algorithm>
#include <cmath>

#include "engine/Color.h"

namespace wardrun {
namespace {

// A pixel of a round brush, and how far inside the brush's rim it lies, in 255ths of a pixel.
struct Bristle {
  int dx;
  int dy;
  int depth;
};

std::vector<Bristle> roundBrush(float radius) {
  std::vector<Bristle> brush;
  const int reach = static_cast<int>(std::ceil(radius));
  for (int dy = -reach; dy <= reach; ++dy) {
    for (int dx = -reach; dx <= reach; ++dx) {
      const int depth = static_cast<int>((radius - std::hypot(dx, dy)) * kOpaque);
      if (depth > -kOpaque) brush.push_back({dx, dy, depth});
    }
  }
  return brush;
}

}  // namespace

bool Coverage::isInterior(int x, int y) const {
  return std::min({at(x, y), at(x - 1, y), at(x + 1, y), at(x, y - 1), at(x, y + 1)}) == kOpaque;
}

void Coverage::add(const Coverage& shape, int left, int top, float radius) {
  const std::vector<Bristle> brush = roundBrush(radius);
  for (int y = 0; y < shape.height(); ++y) {
    for (int x = 0; x < shape.width(); ++x) {
      const int amount = shape.at(x, y);
      if (amount == 0) continue;
      raise(left + x, top + y, amount);
      if (shape.isInterior(x, y)) continue;
      // The amount tells where in this pixel the edge runs, which keeps the grown edge smooth.
      for (const Bristle& bristle : brush) {
        raise(left + x + bristle.dx, top + y + bristle.dy,
              std::min(amount + bristle.depth, kOpaque));
      }
    }
  }
}

}  // namespace wardrun
