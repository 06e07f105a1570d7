// Tap the four germs that wander over a drop of blood.
#pragma once

#include "minigames/general/GeneralGame.h"

namespace wardrun {

class GH_PP_BloodCheck : public GeneralGame {
 public:
  explicit GH_PP_BloodCheck(const MiniGameCard& card);

 private:
  void StartingHint() override;
  void update(float seconds) override;
  bool onTouchesBegan(Vec2 point) override;

  Sprites germs_;
};

}  // namespace wardrun
