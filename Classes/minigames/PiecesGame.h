// The games in which each tapped piece flies from a side panel to its own place.
#pragma once

#include "minigames/SpecialistGame.h"

namespace wardrun {

class PiecesGame : public SpecialistGame {
 protected:
  using SpecialistGame::SpecialistGame;

  void addPiece(Build<Sprite> piece, Vec2 target);

  virtual void onPieceSent() = 0;
  virtual void onPieceLanded(int index) = 0;
  // Follows the last landing only, however many pieces are in the air at once.
  virtual void onAllLanded() = 0;

 private:
  bool onTouchesBegan(Vec2 point) override;
  void land(int index);

  Sprites pieces_;
  std::vector<Vec2> targets_;
};

}  // namespace wardrun
