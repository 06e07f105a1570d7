#include "minigames/surgery/LH_PP_HandXray.h"

#include "engine/Actions.h"

namespace wardrun {
namespace {

struct Bone {
  Vec2 onPanel, slot;
};

constexpr Bone kBones[] = {
    {{387, 202}, {673, 94}}, {{374, 360}, {645, 183}}, {{390, 98}, {744, 161}}};

}  // namespace

LH_PP_HandXray::LH_PP_HandXray(const MiniGameCard& card) : PiecesGame(card) {
  popupRoot_->add(sprite("TeethPopupPanel.png").at(397, 248));
  setLockNode(popupRoot_->add(sprite("LH_PP_XrayHand.png").at(675, 239)));
  for (int i = 0; i < std::ssize(kBones); ++i) {
    boneSlots_.push_back(popupRoot_->add(sprite(nthPicture("HandPart_", i)).at(kBones[i].slot)));
  }
  // Over every slot, which they fly to.
  for (int i = 0; i < std::ssize(kBones); ++i) {
    addPiece(sprite(nthPicture("LH_Xray_PanelPart_", i)).at(kBones[i].onPanel), kBones[i].slot);
  }
  addHintHand();
  const Bone& first = kBones[0];
  showHint(first.onPanel, sequence(moveTo(1.3, first.slot), delay(0.1), hide(),
                                   place(first.onPanel), delay(0.1), show()));
}

void LH_PP_HandXray::onPieceSent() {
  markHintDone();
  Touch_Method(0.5);
}

// The slot's picture covers a bone of the x-ray, which is whole beneath it.
void LH_PP_HandXray::onPieceLanded(int index) {
  audio().playEffect("bone part put.mp3");
  boneSlots_[index]->setVisible(false);
}

}  // namespace wardrun
