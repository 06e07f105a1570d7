/*
 * Loops one gesture at a time on a hand that starts hidden; each gesture below is a single round.
 */
#include "minigames/HintHand.h"

#include "engine/Actions.h"

namespace wardrun {

HintHand::HintHand() : Sprite("IndicationHand.png") {
  setVisible(false);
}

void HintHand::play(Vec2 position, ActionPtr gesture) {
  stopAllActions();
  setPosition(position);
  // A gesture that was cut off in mid-swell leaves its scale behind.
  setScale(1);
  setVisible(true);
  run(forever(std::move(gesture)));
}

void HintHand::dismiss() {
  stopAllActions();
  setVisible(false);
  dismissed_ = true;
}

ActionPtr pulseGesture() {
  return sequence(show(), repeat(2, scaleTo(0.2, 1.2), scaleTo(0.2, 1)), hide(), delay(1));
}

ActionPtr dragGesture(Vec2 from, Vec2 to) {
  // The last round left the hand at `to`, so each one first puts it back.
  return sequence(place(from), show(), moveTo(2, to), hide(), delay(1));
}

ActionPtr pressGesture(double rest, double linger, double beat) {
  return sequence(repeat(2, scaleTo(beat, 0.8), scaleTo(beat, 1)), hide(), delay(rest), show(),
                  delay(linger));
}

}  // namespace wardrun
