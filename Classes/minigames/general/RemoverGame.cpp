/*
 * Drags a remover and bursts whatever its tip touches, one target for each move at most. A target
 * and its burst colour share an index in two lists, which addTarget fills together. Burst targets
 * stay in the list but hidden, and the game ends when none is visible, after onAllRemoved has had
 * its turn.
 */
#include "minigames/general/RemoverGame.h"

namespace wardrun {
namespace {

// Turns a box of offsets into a real one: {-5, -5, 15, 15} at (460, 288) becomes {455, 283, 15,
// 15}.
Rect placed(const Rect& box, Vec2 origin) {
  return {origin.x + box.x, origin.y + box.y, box.width, box.height};
}

}  // namespace

RemoverGame::RemoverGame(const MiniGameCard& card, const Plan& plan)
    : GeneralGame(card),
      remover_(add(make<DraggedTool>("GH_PR_Pimple remover.png", plan.removerHome)
                       .anchored(0.1, 0.1)
                       .z(plan.removerZ))),
      plan_(plan) {}

void RemoverGame::addTarget(Build<Sprite> target, Color burstColor) {
  targets_.push_back(popupRoot_->add(std::move(target)));
  burstColors_.push_back(burstColor);
}

void RemoverGame::addInsects(std::string_view pictureStem, std::span<const Vec2> positions, int z) {
  for (std::size_t i = 0; i < positions.size(); ++i) {
    // Whole division, so of five positions two would be of the first kind and three of the second.
    const bool isFirstKind = i < positions.size() / 2;
    addTarget(
        sprite(nthPicture(pictureStem, isFirstKind ? 1 : 2)).at(positions[i]).scaled(1.5).z(z),
        isFirstKind ? kGreen : kRed);
  }
}

void RemoverGame::StartingHint() {
  hintPending_ = plan_.reminds;
  hintHand_->play(remover_->home(), dragGesture(remover_->home(), plan_.hintEnd));
}

bool RemoverGame::onTouchesBegan(Vec2 point) {
  if (remover_->grab(point)) hintHand_->dismiss();
  return true;
}

void RemoverGame::onTouchesMoved(Vec2 point) {
  if (!remover_->isHeld()) return;
  remover_->setPosition(toLocal(point));
  const int index = targetUnderTip();
  if (index == kNoHit) return;
  hintPending_ = false;
  burst(targets_[index], burstColors_[index], plan_.burstScale, plan_.burstZ);
  if (anyVisible(targets_)) return;
  onAllRemoved();
  finish();
}

void RemoverGame::onTouchesEnded(Vec2 /*point*/) {
  if (remover_->release() || hintHand_->isBusy()) return;
  // The flag is cleared as it is read, so the reminder comes once. While it is set nothing has
  // been burst, so the first target is still there to point at.
  if (std::exchange(hintPending_, false)) hintHand_->play(targets_[0]->position(), pulseGesture());
}

int RemoverGame::targetUnderTip() const {
  const Rect tool = remover_->boundingBox();
  const Rect tip = placed(plan_.tipBox, {tool.right(), tool.top()});
  for (int i = 0; i < std::ssize(targets_); ++i) {
    const Rect box = placed(plan_.targetBox, targets_[i]->position());
    // Hidden targets must be skipped, or they would burst again.
    if (targets_[i]->isVisible() && box.intersects(tip)) return i;
  }
  return kNoHit;
}

}  // namespace wardrun
