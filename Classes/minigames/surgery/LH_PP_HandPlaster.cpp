/*
 * Wraps a hand by passing taps to a Dressing with seven strokes, which calls finish after the last
 * one. The game itself adds only the hand, a guide line, the sound and a wider area to tap.
 */
#include "minigames/surgery/LH_PP_HandPlaster.h"

namespace wardrun {
namespace {

constexpr Vec2 kPlasterPoint{588, 197};

// Each stroke runs from left to right and starts at a smaller y than the one before.
constexpr Dressing::Stroke kStrokes[] = {
    {{475, 256}, {668, 282}}, {{480, 237}, {675, 263}}, {{493, 207}, {680, 235}},
    {{495, 180}, {672, 208}}, {{493, 159}, {666, 179}}, {{492, 132}, {668, 162}},
    {{490, 111}, {669, 137}},
};

constexpr Dressing::Plan kPlaster{.layerStem = "HandPlasterNO_",
                                  .layerPosition = kPlasterPoint,
                                  .roll = "HandPlasterPato.png",
                                  .marker = "HandPlasterIndicationPato.png",
                                  .strokes = kStrokes};

}  // namespace

LH_PP_HandPlaster::LH_PP_HandPlaster(const MiniGameCard& card) : SpecialistGame(card) {
  popupRoot_->add(sprite("HandPlaster_Hand.png").at(590, 240));
  plaster_ = popupRoot_->add(make<Dressing>(kPlaster, [this] { finish(); }));
  // Under the roll, which starts on its left end.
  strokeLine_ = plaster_->add(sprite("HandPlasterIndicationLine.png").at(567, 274));
  // Never shown. It only lends its shape to the hit test, and its number 7 follows the layers' 0
  // to 6.
  tapArea_ = popupRoot_->add(sprite("HandPlasterNO_7.png").at(kPlasterPoint).hidden());
  plaster_->offerStroke();
  addHintHand();
  showHint(kPlasterPoint + Vec2{0, 100});
}

bool LH_PP_HandPlaster::onTouchesBegan(Vec2 point) {
  if (!plaster_->takes(point, *tapArea_)) return true;
  // The line guides the first stroke only; hiding it again on later taps changes nothing.
  strokeLine_->setVisible(false);
  markHintDone();
  playAlone("bandage apply.mp3");
  plaster_->stroke();
  return true;
}

}  // namespace wardrun
