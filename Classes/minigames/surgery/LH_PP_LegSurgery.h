// Tap the can to spray a leg, then the ice pack to rub it.
#pragma once

#include "minigames/SpecialistGame.h"

namespace wardrun {

class LH_PP_LegSurgery : public SpecialistGame {
 public:
  explicit LH_PP_LegSurgery(const MiniGameCard& card);

 private:
  bool onTouchesBegan(Vec2 point) override;
  void spray();
  void rub();

  Sprite* swelling_;
  Sprite* sprayCan_;
  Sprite* mist_;
  Sprite* icePack_;
};

}  // namespace wardrun
