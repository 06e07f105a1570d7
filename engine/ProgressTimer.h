// A sprite that shows only a percentage of its picture, as a bar or as a slice of a clock face.
#pragma once

#include <optional>
#include <string_view>

#include "engine/Sprite.h"

namespace wardrun {

// How a bar grows. The default fills from the left.
struct BarShape {
  // The point that it grows from, as a share of the picture's size.
  Vec2 midpoint{0, 0.5};
  // 1 for an axis along which it grows, 0 for one on which it is always whole.
  Vec2 changeRate{1, 0};
};

class ProgressTimer : public Sprite {
 public:
  static constexpr float kFull = 100;

  // Without a bar shape it is radial: it grows clockwise from twelve o'clock.
  ProgressTimer(std::string_view picture, std::optional<BarShape> bar, float percentage);

  float percentage() const { return percentage_; }
  // Held within 0 to 100.
  void setPercentage(float percentage);

 protected:
  void draw(Canvas& canvas, const Transform& toScreen) override;

 private:
  std::optional<BarShape> bar_;
  float percentage_ = 0;
};

inline Build<ProgressTimer> progressBar(std::string_view picture, BarShape shape = {},
                                        float percentage = 0) {
  return make<ProgressTimer>(picture, shape, percentage);
}

inline Build<ProgressTimer> progressRadial(std::string_view picture, float percentage = 0) {
  return make<ProgressTimer>(picture, std::nullopt, percentage);
}

// Actions for progress timers only. They first write at their first step, not when they are run,
// and may start above 100, where the timer stays full until they come down to it.
ActionPtr progressTo(double seconds, float percentage);
ActionPtr progressFromTo(double seconds, float from, float to);

}  // namespace wardrun
