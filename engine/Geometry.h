// Points, sizes, boxes and affine transforms in design coordinates, where y points up.
#pragma once

#include <algorithm>
#include <concepts>

namespace wardrun {

// A point or an offset. It takes any kind of number, so that tables need no casts.
struct Vec2 {
  float x = 0;
  float y = 0;

  constexpr Vec2() = default;
  constexpr Vec2(std::convertible_to<float> auto atX, std::convertible_to<float> auto atY)
      : x(static_cast<float>(atX)), y(static_cast<float>(atY)) {}

  constexpr bool operator==(const Vec2&) const = default;
  constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
  constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
  constexpr Vec2 operator-() const { return {-x, -y}; }
  constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
  constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
  constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
  constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
  float length() const;
};

struct Size {
  float width = 0;
  float height = 0;

  constexpr bool operator==(const Size&) const = default;
  constexpr Vec2 centre() const { return {width / 2, height / 2}; }
};

// An upright box, given by its lower left corner. An empty one contains and meets nothing.
struct Rect {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;

  constexpr bool operator==(const Rect&) const = default;
  constexpr float right() const { return x + width; }
  constexpr float top() const { return y + height; }
  constexpr Vec2 centre() const { return {x + width / 2, y + height / 2}; }
  constexpr bool empty() const { return width <= 0 || height <= 0; }

  constexpr bool contains(Vec2 point) const {
    return !empty() && point.x >= x && point.x <= right() && point.y >= y && point.y <= top();
  }
  constexpr bool intersects(const Rect& other) const {
    return !empty() && !other.empty() && x <= other.right() && other.x <= right() &&
           y <= other.top() && other.y <= top();
  }
  // The smallest box around both.
  constexpr Rect joined(const Rect& other) const {
    const float left = std::min(x, other.x);
    const float bottom = std::min(y, other.y);
    return {left, bottom, std::max(right(), other.right()) - left,
            std::max(top(), other.top()) - bottom};
  }
};

// Takes (x, y) to (a x + c y + tx, b x + d y + ty).
struct Transform {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  constexpr bool operator==(const Transform&) const = default;

  constexpr Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  // The smallest upright box around the transformed one.
  Rect apply(const Rect& box) const;
  // The point that `apply` takes to `p`. Through a scale of 0 it is NaN, which is in no box.
  Vec2 unapply(Vec2 p) const;
  // `inner` first, then this.
  Transform operator*(const Transform& inner) const;
};

// The design area, which is stretched to whatever size the window has.
inline constexpr Size kWindowSize{1136, 640};
inline constexpr Vec2 kWindowCentre = kWindowSize.centre();

float toRadians(float degrees);

}  // namespace wardrun
