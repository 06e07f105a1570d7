/*
 * Draws as much of a sprite's picture as its percentage calls for. The setter keeps the stored
 * value in range, and each draw builds triangles anew from it: a box if there is a bar shape,
 * otherwise a fan about the centre. The actions change the timer through the same setter.
 */
#include "engine/ProgressTimer.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/Canvas.h"

namespace wardrun {
namespace {

constexpr float kFullTurn = 360;
constexpr int kSlices = 4;

// The midpoint divides the space that the bar leaves over. At a share of 0.25 along x, a picture
// 200 wide with midpoint 0.5 gets a box 50 wide starting at 75, so it grows both ways.
std::vector<Vec2> barTriangles(Size size, const BarShape& bar, float share) {
  const float width = size.width * std::lerp(1.0F, share, bar.changeRate.x);
  const float height = size.height * std::lerp(1.0F, share, bar.changeRate.y);
  const Rect box{(size.width - width) * bar.midpoint.x, (size.height - height) * bar.midpoint.y,
                 width, height};
  return {{box.x, box.y}, {box.right(), box.y},     {box.right(), box.top()},
          {box.x, box.y}, {box.right(), box.top()}, {box.x, box.top()}};
}

// The slices reach well beyond the picture, where there is nothing to draw.
std::vector<Vec2> radialTriangles(Size size, float share) {
  // A slice spans at most 90 degrees, so its outer edge stays at least 0.7 times width plus height
  // from the centre, while the picture's corners lie within half that sum.
  const auto rimAfter = [&](int slices) {
    const float angle = toRadians(kFullTurn * share * static_cast<float>(slices) / kSlices);
    return size.centre() + Vec2{std::sin(angle), std::cos(angle)} * (size.width + size.height);
  };
  std::vector<Vec2> corners;
  for (int slice = 0; slice < kSlices; ++slice) {
    corners.insert(corners.end(), {size.centre(), rimAfter(slice), rimAfter(slice + 1)});
  }
  return corners;
}

class ProgressAction : public Action {
 public:
  ProgressAction(double seconds, std::optional<float> from, float to)
      : Action(seconds), givenFrom_(from), to_(to) {}

 private:
  ProgressTimer& timer() const { return dynamic_cast<ProgressTimer&>(target()); }
  // Without a given start, the action begins from what the timer holds now, not when the action
  // was made.
  void onStart() override { from_ = givenFrom_.value_or(timer().percentage()); }
  void onSeek(double time) override {
    timer().setPercentage(std::lerp(from_, to_, progressAt(time)));
  }

  std::optional<float> givenFrom_;
  float from_ = 0;
  float to_;
};

}  // namespace

ProgressTimer::ProgressTimer(std::string_view picture, std::optional<BarShape> bar,
                             float percentage)
    : Sprite(picture), bar_(bar) {
  setPercentage(percentage);
}

void ProgressTimer::setPercentage(float percentage) {
  percentage_ = std::clamp(percentage, 0.0F, kFull);
}

void ProgressTimer::draw(Canvas& canvas, const Transform& toScreen) {
  const float share = percentage_ / kFull;
  canvas.drawTriangles(texture(), toScreen * flip(), color(),
                       bar_ ? barTriangles(size(), *bar_, share) : radialTriangles(size(), share));
}

ActionPtr progressTo(double seconds, float percentage) {
  return std::make_unique<ProgressAction>(seconds, std::nullopt, percentage);
}

ActionPtr progressFromTo(double seconds, float from, float to) {
  return std::make_unique<ProgressAction>(seconds, from, to);
}

}  // namespace wardrun
