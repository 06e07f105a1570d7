// What floats above a patient: a thought bubble that shows the next step, with the patience bar
// inside it. There is a front bubble and a side bubble; both run, and one shows. Each has a coin
// that can float by it, which is kept hidden.
#pragma once

#include <array>
#include <optional>
#include <span>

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
  // Shows one of the bubbles, at its usual place.
  void changeHeadLayer(bool side);
  // Moves the bubble as little as will get it into the window and off the head and the obstacles,
  // and turns its trail to the head. The boxes are in the floor's space.
  void keepClear(const Rect& head, std::span<const Rect> obstacles);
  // The bulk of the shown bubble, in the character's space.
  Rect bubbleBox() const;
  // At the counter people stand shoulder to shoulder, closer than a full bubble is wide.
  void shrinkForQueue();
  // Both bubbles at their full size, with the step inside them.
  void showThinkingPopup();
  void showStep(const StepPicture& picture);
  void showMood(Mood mood);
  // Shows the front bubble with its coin holder see-through and its coin hidden.
  void showHeadCoins();
  void hideHeadCoins();

  // A raise shows only from the next tick, so what is charged with it is charged at the old value.
  float patience() const { return bubbles_[0].bar->percentage(); }
  void raisePatience(float percent);
  void stopPatience();

 private:
  struct Bubble {
    Sprite* cloud = nullptr;
    ProgressTimer* bar = nullptr;
    Sprite* step = nullptr;
    Sprite* trail = nullptr;
    Sprite* coinHolder = nullptr;
    Vec2 usualPlace;
    std::string_view suffix;  // of its pictures
  };

  // The step picture stands off the cloud's centre by `stepOffset`.
  Bubble addBubble(std::string_view suffix, Vec2 position, Vec2 stepOffset,
                   Vec2 coinHolderPosition);
  void showGroup(bool side);
  const Bubble& shown() const { return bubbles_[bubbles_[0].cloud->isVisible() ? 0 : 1]; }
  void drain(float from, float seconds);

  float patienceTime_;
  std::array<Bubble, 2> bubbles_;
  Sprite* frontHeadCoin_;
  Sprite* sideHeadCoin_;
  std::optional<float> unshownPatience_;
};

}  // namespace wardrun
