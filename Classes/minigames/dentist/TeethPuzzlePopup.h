// Tap five pieces, and each flies into its gap in a broken tooth.
#pragma once

#include "minigames/PiecesGame.h"

namespace wardrun {

class TeethPuzzlePopup : public PiecesGame {
 public:
  explicit TeethPuzzlePopup(const MiniGameCard& card);

 private:
  void onPieceSent() override { markHintDone(); }
  void onPieceLanded(int index) override;
  void onAllLanded() override;

  Sprites whiteParts_;
  Sprite* fullTooth_;
};

}  // namespace wardrun
