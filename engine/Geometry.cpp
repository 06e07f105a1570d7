/*
 * Does the affine arithmetic that places boxes and points: forwards for a box, backwards for a
 * point, and chained for nested transforms.
 */
#include "engine/Geometry.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace wardrun {

float Vec2::length() const {
  return std::hypot(x, y);
}

Rect Transform::apply(const Rect& box) const {
  // All four corners are needed, as a rotation can make any of them the extreme. Turned by 90
  // degrees, a unit box at the origin spans x from -1 to 0.
  const Vec2 p = apply(Vec2{box.x, box.y});
  const Vec2 q = apply(Vec2{box.right(), box.y});
  const Vec2 r = apply(Vec2{box.x, box.top()});
  const Vec2 s = apply(Vec2{box.right(), box.top()});
  const auto [left, right] = std::minmax({p.x, q.x, r.x, s.x});
  const auto [bottom, top] = std::minmax({p.y, q.y, r.y, s.y});
  return {left, bottom, right - left, top - bottom};
}

Vec2 Transform::unapply(Vec2 p) const {
  const float determinant = a * d - b * c;
  if (determinant == 0) {
    constexpr float kNowhere = std::numeric_limits<float>::quiet_NaN();
    return {kNowhere, kNowhere};
  }
  // The offset was added last by `apply`, so it comes off first, before the inverse matrix.
  const Vec2 q = p - Vec2{tx, ty};
  return Vec2{d * q.x - c * q.y, a * q.y - b * q.x} / determinant;
}

Transform Transform::operator*(const Transform& inner) const {
  // The inner offset is itself transformed: a scale of 2 with `tx` 10 takes an inner `tx` of 3 to
  // 16.
  const Vec2 origin = apply(Vec2{inner.tx, inner.ty});
  return {.a = a * inner.a + c * inner.b,
          .b = b * inner.a + d * inner.b,
          .c = a * inner.c + c * inner.d,
          .d = b * inner.c + d * inner.d,
          .tx = origin.x,
          .ty = origin.y};
}

float toRadians(float degrees) {
  return degrees * std::numbers::pi_v<float> / 180;
}

}  // namespace wardrun
