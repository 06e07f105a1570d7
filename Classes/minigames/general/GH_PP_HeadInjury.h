// Tap the bandage roll three times to wrap the patient's head.
#pragma once

#include "minigames/general/GeneralGame.h"

namespace wardrun {

class GH_PP_HeadInjury : public GeneralGame {
 public:
  explicit GH_PP_HeadInjury(const MiniGameCard& card);

 private:
  void StartingHint() override;
  bool onTouchesBegan(Vec2 point) override;
  void endWrap();
  // The roll goes to and fro, starting on the left.
  bool wrapsRightwards() const { return bandageStep_ % 2 == 0; }
  Vec2 wrapEnd() const;

  Sprites bandageLayers_;
  Sprite* bandageRoll_;
  int bandageStep_ = 0;
};

}  // namespace wardrun
