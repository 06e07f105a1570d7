// The frame of the general hospital's games: the bar waits until the board is open, the hint shows
// every time, and the popup leaves at once.
#pragma once

#include "minigames/MiniGame.h"

namespace wardrun {

class GeneralGame : public MiniGame {
 protected:
  static constexpr Color kRed{255, 0, 0};
  static constexpr Color kGreen{0, 255, 0};

  explicit GeneralGame(const MiniGameCard& card);

  // Starts the hand once the board is open, unless the player has already sent it away.
  virtual void StartingHint() = 0;
  // Takes a germ, an insect or a pimple away in a splash.
  void burst(Sprite* target, Color color, float scale, int z);

  HintHand* hintHand_;

 private:
  void StartView();
  void close() override { removeFromParent(); }
};

}  // namespace wardrun
