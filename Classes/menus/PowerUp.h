// The popup between the level map and a level's intro: three power-up cards, of which the player
// may take one into the level. The first is set by the level, the other two by chance.
#pragma once

#include <vector>

#include "engine/Sprite.h"
#include "frame/Screen.h"

namespace wardrun {

class LevelScreen;
class PowerUpCard;

class PowerUp : public Screen {
 public:
  PowerUp();

 private:
  bool onTouchesBegan(Vec2 point) override;

  void createPlayArea();
  void PreparePopup();
  void tapCard(PowerUpCard* card);
  void select(PowerUpCard* chosen);
  void deselect(PowerUpCard* chosen);
  void buy(PowerUpCard* card);
  void close();
  void start();
  LevelScreen& map() const;

  std::vector<PowerUpCard*> cards_;
  Sprite* startButton_ = nullptr;
  Sprite* closeButton_ = nullptr;
};

}  // namespace wardrun
