// Tap the can to spray a hand, then tap four times to dress it.
#pragma once

#include "minigames/SpecialistGame.h"
#include "minigames/surgery/Dressing.h"

namespace wardrun {

class LH_PP_HandSurgery : public SpecialistGame {
 public:
  explicit LH_PP_HandSurgery(const MiniGameCard& card);

 private:
  bool onTouchesBegan(Vec2 point) override;
  void spray();
  void SecondToolTurn();

  Dressing* bandAid_;
  Sprite* sprayCan_;
  Sprite* mist_;
};

}  // namespace wardrun
