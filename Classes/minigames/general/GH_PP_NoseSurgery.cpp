/*
 * Builds a nose from three pictures and sets six insects among them for RemoverGame, which handles
 * the dragging and the end of the game.
 */
#include "minigames/general/GH_PP_NoseSurgery.h"

namespace wardrun {
namespace {

constexpr Vec2 kInsects[] = {{388, 257}, {501, 177}, {706, 179},
                             {413, 189}, {710, 291}, {623, 233}};

}  // namespace

GH_PP_NoseSurgery::GH_PP_NoseSurgery(const MiniGameCard& card)
    : RemoverGame(card, {.removerHome = {345, 100},
                         .hintEnd = {443, 286},
                         .targetBox = {-10, -20, 25, 25},
                         .tipBox = {-10, -10, 25, 25},
                         .removerZ = 20}) {
  popupRoot_->add(
      sprite(nthPicture("GH_NS_CharFace_", SelectedCharacter)).at(457, 173).anchored(0.3, 0.3));
  popupRoot_->add(sprite("GH_NS_Char_Nose.png").at(471, 191).anchored(0.3, 0.3));
  // At z 10 it covers the insects, which have z 6, wherever they overlap.
  popupRoot_->add(sprite("GH_NS_Char_NoseUp.png").at(508, 237).anchored(0.3, 0.3).z(10));
  // The first three positions burst green, the last three red.
  addInsects("GH_NS_Bug_", kInsects, 6);
}

}  // namespace wardrun
