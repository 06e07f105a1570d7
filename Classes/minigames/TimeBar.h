// A mini-game's shrinking bar, with three stars that drop off as it passes them. The stars are
// decoration: nobody hears how many were left.
#pragma once

#include <array>

#include "engine/ProgressTimer.h"

namespace wardrun {

class TimeBar : public Sprite {
 public:
  TimeBar();

  // Empties the bar, and then calls `onEmpty`.
  void start(double seconds, Callback onEmpty);
  void stop() { fill_->stopAllActions(); }
  // From now on looks every `interval` seconds whether a star is due to drop.
  void watchStars(double interval);
  void setStarSound(void (*sound)()) { starSound_ = sound; }

 private:
  static constexpr int kStarCount = 3;

  void ManageProgressBar();

  ProgressTimer* fill_;
  std::array<Sprite*, kStarCount> emptyStars_{};
  std::array<Sprite*, kStarCount> fullStars_{};
  int starsLost_ = 0;
  void (*starSound_)() = nullptr;
};

}  // namespace wardrun
