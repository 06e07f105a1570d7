// Tap four pieces of braces, and each flies onto its teeth.
#pragma once

#include "minigames/PiecesGame.h"

namespace wardrun {

class BracesSurgery : public PiecesGame {
 public:
  explicit BracesSurgery(const MiniGameCard& card);

 private:
  // The pictures of one quarter of the mouth, before and after.
  struct Quarter {
    Sprite* plainTeeth;
    Sprite* bracedTeeth;
    Sprite* brace;
    Sprite* braceShadow;
  };

  void onPieceSent() override { hintHand_->dismiss(); }
  void onPieceLanded(int index) override;
  void onAllLanded() override;
  void CallDone();

  std::vector<Quarter> quarters_;
};

}  // namespace wardrun
