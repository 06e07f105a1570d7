/*
 * Sets out the ear and its insects for RemoverGame, which handles the dragging and the end of the
 * game.
 */
#include "minigames/general/GH_PP_EarCheck.h"

#include "engine/Actions.h"

namespace wardrun {
namespace {

constexpr Vec2 kInsects[] = {{460, 288}, {493, 184}, {597, 241}, {575, 137}};
constexpr Vec2 kOutOfSight{100000, 0};

}  // namespace

GH_PP_EarCheck::GH_PP_EarCheck(const MiniGameCard& card)
    : RemoverGame(card, {.removerHome = {741, 98},
                         .hintEnd = {457, 361},
                         .targetBox = {-5, -5, 15, 15},
                         .tipBox = {-5, -5, 15, 15}}) {
  popupRoot_->add(sprite(nthPicture("GH_EC_Face_", SelectedCharacter)).at(598, 246));
  // Positions 0 and 1 get the first kind of insect, 2 and 3 the second.
  addInsects("GH_EC_Bug_", kInsects, 2);
}

void GH_PP_EarCheck::onAllRemoved() {
  // Relative, so it works from wherever the remover is.
  remover_->run(moveBy(0.3, kOutOfSight));
}

}  // namespace wardrun
