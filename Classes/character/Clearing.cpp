#include "character/Clearing.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace wardrun {
namespace {

constexpr int kFarthest = 120;  // from the middle of the head
constexpr int kStep = 2;
// What a point of each costs, against a point away from the wish.
constexpr float kDriftCost = 4;
constexpr float kOverlapCost = 15;

float distanceTo(const Rect& box, Vec2 point) {
  const Vec2 nearest{std::clamp(point.x, box.x, box.right()),
                     std::clamp(point.y, box.y, box.top())};
  return (nearest - point).length();
}

}  // namespace

Vec2 findClearing(Vec2 wish, float radius, const Rect& head, std::span<const Rect> obstacles) {
  const Rect window{radius, radius, kWindowSize.width - 2 * radius,
                    kWindowSize.height - 2 * radius};
  const auto overlapAt = [&](Vec2 centre) {
    float depth = std::max(radius - distanceTo(head, centre), 0.F);
    for (const Rect& box : obstacles) depth += std::max(radius - distanceTo(box, centre), 0.F);
    return depth;
  };
  if (window.contains(wish) && overlapAt(wish) == 0) return wish;

  Vec2 best = wish;
  float lowest = std::numeric_limits<float>::max();
  // From the top, where the best places mostly are, so that the rest are soon ruled out.
  for (int y = kFarthest; y >= -kFarthest; y -= kStep) {
    for (int x = -kFarthest; x <= kFarthest; x += kStep) {
      const Vec2 centre = head.centre() + Vec2{x, y};
      if (!window.contains(centre)) continue;
      float cost =
          (centre - wish).length() + kDriftCost * std::abs(distanceTo(head, centre) - radius);
      if (cost < lowest) cost += kOverlapCost * overlapAt(centre);
      if (cost >= lowest) continue;
      lowest = cost;
      best = centre;
    }
  }
  return best;
}

}  // namespace wardrun
