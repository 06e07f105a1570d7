// One of the three cards of the power-up popup. It is locked, or offers its power-up for a video
// or for diamonds, or shows how many are in stock; and it may be the chosen one.
#pragma once

#include "engine/Label.h"
#include "engine/Sprite.h"
#include "frame/Progress.h"
#include "frame/Screen.h"

namespace wardrun {

inline constexpr int kPowerUpDiamondPrice = 5;

class PowerUpCard : public Sprite {
 public:
  PowerUpCard(int slot, PowerUpId power);

  PowerUpId power() const { return power_; }
  bool isLocked() const { return WhichLevel < unlockLevel_; }
  bool isPaidByVideo() const { return slot_ == 0; }
  bool isInStock() const { return getPowerCount(power_) > 0; }
  void restock();

  bool isSelected() const { return opacity() == kMarked; }
  void setSelected(bool selected);

  // It shows the stock, or on the chosen card the "X" that takes the choice back.
  Sprite* badge() const { return badge_; }
  Sprite* button() const { return button_; }

 private:
  void addFace(std::string_view picture, const std::string& text);
  void refresh();

  int slot_;
  PowerUpId power_;
  int unlockLevel_;
  Sprite* button_;
  Sprite* buttonIcon_;
  Label* buttonLabel_;
  Sprite* badge_;
  Label* count_;
};

}  // namespace wardrun
