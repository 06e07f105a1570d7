// The top panel's bar of the coins earned in a level, with a star at each of the three marks.
#pragma once

#include <array>

#include "engine/Label.h"
#include "engine/ProgressTimer.h"
#include "frame/Progress.h"

namespace wardrun {

class CoinMeter : public Sprite {
 public:
  CoinMeter();

  void showCoins(int coins);
  // Runs the bar there, and then fills the stars that it has reached. They stay filled.
  void advanceTo(float percentage);
  int earnedStars() const;
  // Makes the coin icon hop and spin as a coin lands.
  void shakeIcon(double seconds, int hops, int flips);

 private:
  void fillReachedStars();

  ProgressTimer* coinBar_;
  Sprite* icon_;
  Label* label_;
  std::array<ProgressTimer*, kMaxStars> starFills_{};
  int earnedStars_ = 0;
};

}  // namespace wardrun
