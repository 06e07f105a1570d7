// The hand that shows a new player what to touch, and its gestures.
#pragma once

#include "engine/Sprite.h"

namespace wardrun {

class HintHand : public Sprite {
 public:
  HintHand();

  // Shows the hand there and repeats `gesture` in place of any earlier one.
  void play(Vec2 position, ActionPtr gesture);
  void dismiss();
  bool wasDismissed() const { return dismissed_; }

 private:
  bool dismissed_ = false;
};

// Swells twice on the spot.
ActionPtr pulseGesture();
// Slides from one point to another.
ActionPtr dragGesture(Vec2 from, Vec2 to);
// Presses twice on the spot, then hides for `rest` seconds and shows still for `linger`.
ActionPtr pressGesture(double rest = 3, double linger = 0.2, double beat = 0.3);

}  // namespace wardrun
