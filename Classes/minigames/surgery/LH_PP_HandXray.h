// Tap three bones, and each flies to its place in the x-ray of a hand.
#pragma once

#include "minigames/PiecesGame.h"

namespace wardrun {

class LH_PP_HandXray : public PiecesGame {
 public:
  explicit LH_PP_HandXray(const MiniGameCard& card);

 private:
  void onPieceSent() override;
  void onPieceLanded(int index) override;
  void onAllLanded() override { finish(); }

  Sprites boneSlots_;
};

}  // namespace wardrun
