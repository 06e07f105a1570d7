// Tap seven times to wrap a hand in plaster.
#pragma once

#include "minigames/SpecialistGame.h"
#include "minigames/surgery/Dressing.h"

namespace wardrun {

class LH_PP_HandPlaster : public SpecialistGame {
 public:
  explicit LH_PP_HandPlaster(const MiniGameCard& card);

 private:
  bool onTouchesBegan(Vec2 point) override;

  Dressing* plaster_;
  Sprite* strokeLine_;
  Sprite* tapArea_;
};

}  // namespace wardrun
