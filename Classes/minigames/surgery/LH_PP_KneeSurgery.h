// Tap any of four kinds of bandage, five times, to cover the spots on a knee.
#pragma once

#include "minigames/SpecialistGame.h"

namespace wardrun {

class LH_PP_KneeSurgery : public SpecialistGame {
 public:
  explicit LH_PP_KneeSurgery(const MiniGameCard& card);

 private:
  bool onTouchesBegan(Vec2 point) override;

  Sprites bandageSpots_;
  Sprites bandageThumbs_;
  std::size_t filledCount_ = 0;
};

}  // namespace wardrun
