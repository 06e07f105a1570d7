/*
 * Keeps pieces and targets in parallel lists that addPiece() fills together, so one index serves
 * both.
 */
#include "minigames/PiecesGame.h"

#include "engine/Actions.h"

namespace wardrun {

void PiecesGame::addPiece(Build<Sprite> piece, Vec2 target) {
  pieces_.push_back(popupRoot_->add(std::move(piece)));
  targets_.push_back(target);
}

bool PiecesGame::onTouchesBegan(Vec2 point) {
  // A piece in flight runs an action, so a second tap cannot send it again.
  const int index = firstIdleHit(pieces_, point);
  if (index == kNoHit || isLocked()) return true;
  onPieceSent();
  pieces_[index]->run(
      sequence(moveTo(0.3, targets_[index]), hide(), call([this, index] { land(index); })));
  return true;
}

void PiecesGame::land(int index) {
  onPieceLanded(index);
  // Each piece hides before this runs, so none visible means that all are down.
  if (!anyVisible(pieces_)) onAllLanded();
}

}  // namespace wardrun
