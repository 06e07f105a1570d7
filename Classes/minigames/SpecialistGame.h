// The frame of the dentist's and the surgery's games: the bar runs from the start, the hint shows
// only until the player has once got it right, and the popup shrinks away.
#pragma once

#include "minigames/MiniGame.h"

namespace wardrun {

class SpecialistGame : public MiniGame {
 protected:
  // The anchor that puts the hint hand's fingertip on its position.
  static constexpr Vec2 kFingertip{0.3, 0.9};

  explicit SpecialistGame(const MiniGameCard& card, std::string_view backdrop = "TeethPopupBG.png");

  // Lays the hand on the board over what is there already at its draw order. Every game calls it
  // once, when its own pictures are in place.
  void addHintHand(Vec2 anchor = {0.5, 0.5}, int z = 0);

  // Runs once the board is open: after half a second at the dentist's, a whole one in the surgery.
  virtual void Start_Vocal();
  void close() override;

  bool isHintDone() const;
  // Does nothing for a player who knows the game.
  void showHint(Vec2 position, ActionPtr gesture = pressGesture());
  // The player has got it: no later game of this kind shows the hint.
  void markHintDone();

  HintHand* hintHand_ = nullptr;
};

}  // namespace wardrun
