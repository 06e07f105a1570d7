// What floats above a patient: a thought bubble that shows the next step, with the patience bar
// inside it. There is a front bubble and a side bubble; both run, and one shows.
#pragma once

#include <array>
#include <optional>

#include "character/StepPictures.h"
#include "engine/ProgressTimer.h"
#include "looks/LookIds.h"

namespace wardrun {

class HeadLayer : public Node {
 public:
  // A full bar drains in `patienceTime` seconds, except during a lesson.
  explicit HeadLayer(float patienceTime);

  // Goes to the head of somebody who is shown at this `Angle`.
  void follow(CharacterType type, int angle);
  // Moves the bubble off its usual place, in place of any earlier shift.
  void setShift(Vec2 shift);
  void useSideBubble(bool side);
  void showStep(const StepPicture& picture);
  void showMood(Mood mood);

  // A raise shows only from the next tick, so what is charged with it is charged at the old value.
  float patience() const { return bubbles_[0].bar->percentage(); }
  void raisePatience(float percent);
  void stopPatience();

 private:
  struct Bubble {
    Sprite* cloud = nullptr;
    ProgressTimer* bar = nullptr;
    Sprite* step = nullptr;
    std::string_view suffix;  // of its pictures
  };

  Bubble addBubble(std::string_view suffix, Vec2 position, Vec2 stepOffset);
  void drain(float from, float seconds);

  float patienceTime_;
  std::array<Bubble, 2> bubbles_;
  std::optional<float> unshownPatience_;
  Vec2 shift_;
};

}  // namespace wardrun
