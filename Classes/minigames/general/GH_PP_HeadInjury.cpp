/*
 * Wraps the head in three passes, with bandageStep_ choosing the layer, the direction and the end
 * point of each. StartingHint previews a layer, a tap sends the roll across while that layer fades
 * in, and endWrap then moves on to the next step or finishes the game.
 */
#include "minigames/general/GH_PP_HeadInjury.h"

#include "engine/Actions.h"
#include "minigames/general/CloseUp.h"

namespace wardrun {
namespace {

constexpr int kLayerCount = 3;
constexpr Vec2 kOutOfSight{10000, 0};

struct Bandage {
  std::string_view pictureStem;
  Vec2 corners[kLayerCount];  // lower left
};

// clang-format off
constexpr Bandage kBandages[kCloseUpTypes] = {
    {"GH_HI_Boy1_Bandage_",    {{465, 296}, {466, 289}, {464, 309}}},
    {"GH_HI_Boy2_Bandage_",    {{465, 296}, {466, 302}, {464, 308}}},
    {"GH_HI_Girl2_Bandage_",   {{432, 272}, {441, 287}, {431, 278}}},
    {"GH_HI_Girl3_Bandage_",   {{431, 274}, {446, 255}, {418, 259}}},
    {"GH_HI_KidBoy1_Bandage_", {{477, 262}, {475, 256}, {476, 268}}},
    {"GH_HI_KidBoy2_Bandage_", {{448, 270}, {445, 265}, {444, 292}}},
};
// clang-format on

}  // namespace

GH_PP_HeadInjury::GH_PP_HeadInjury(const MiniGameCard& card) : GeneralGame(card) {
  popupRoot_->add(createCharacter());
  const Bandage& bandage = forPatient(kBandages);
  for (int i = 0; i < kLayerCount; ++i) {
    Build<Sprite> wrap = sprite(nthPicture(bandage.pictureStem, i + 1)).anchored(0, 0).z(10);
    bandageLayers_.push_back(
        popupRoot_->add(std::move(wrap).at(bandage.corners[i]).opacity(kFaint).hidden()));
  }
  const Rect first = bandageLayers_[0]->boundingBox();
  // Anchored at its right edge, so the roll begins just outside the left edge of the first layer.
  // The layers must exist before this.
  bandageRoll_ = add(
      sprite("GH_HI_Boy1_BandageRole.png").at(first.x, first.centre().y).anchored(1, 0.5).z(20));
}

// The hand and a faint preview lead the player through every wrap.
void GH_PP_HeadInjury::StartingHint() {
  hintHand_->play(bandageRoll_->position(), dragGesture(bandageRoll_->position(), wrapEnd()));
  bandageLayers_[bandageStep_]->setVisible(true);
}

bool GH_PP_HeadInjury::onTouchesBegan(Vec2 point) {
  if (isSolved() || !hitsIdle(bandageRoll_, point)) return true;
  // Steps 0 and 2 go right with the picture mirrored, step 1 goes left with it upright. Mirroring
  // turns the roll about its anchor on the right edge.
  bandageRoll_->run(together(moveTo(0.3, wrapEnd()), scaleTo(0.2, wrapsRightwards() ? -1 : 1, 1)));
  // A tap may come before the first preview has shown the layer.
  bandageLayers_[bandageStep_]->run(sequence(show(), fadeIn(0.3), call([this] { endWrap(); })));
  return true;
}

void GH_PP_HeadInjury::endWrap() {
  // Counts up first: after the third wrap the step is 3, which is no valid layer, so wrapEnd must
  // not be called from here on.
  if (++bandageStep_ < kLayerCount) return StartingHint();
  // The roll's own move also lasts 0.3 s and might otherwise still pull against the move out of
  // sight.
  bandageRoll_->stopAllActions();
  bandageRoll_->run(moveBy(0.3, kOutOfSight));
  hintHand_->dismiss();
  finish();
}

// Measured on the current layer, so the next wrap starts where this one's layer ended and ends at
// the edge of its own.
Vec2 GH_PP_HeadInjury::wrapEnd() const {
  const Rect box = bandageLayers_[bandageStep_]->boundingBox();
  return {wrapsRightwards() ? box.right() : box.x, box.centre().y};
}

}  // namespace wardrun
