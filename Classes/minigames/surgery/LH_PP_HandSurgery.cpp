/*
 * Plays in two phases, first a spray can and then a Dressing with four strokes. The dressing
 * refuses taps until SecondToolTurn offers its first stroke, which happens once the can has swept
 * over the hand and is hidden. After the last stroke the dressing calls finish.
 */
#include "minigames/surgery/LH_PP_HandSurgery.h"

#include "frame/CustomActions.h"

namespace wardrun {
namespace {

constexpr Dressing::Stroke kStrokes[] = {
    {{495, 369}, {619, 370}},
    {{498, 319}, {621, 321}},
    {{500, 268}, {626, 270}},
    {{502, 216}, {628, 216}},
};

constexpr Dressing::Plan kBandAid{.layerStem = "BandAID_Part_",
                                  .layerPosition = {565, 294},
                                  .roll = "HandSurgery_Pato.png",
                                  .marker = "HandSurgery_PatoIndication.png",
                                  .strokes = kStrokes,
                                  .markerOverRoll = true};

constexpr Vec2 kSprayHigh{743, 271};
constexpr Vec2 kSprayLow{752, 208};

}  // namespace

LH_PP_HandSurgery::LH_PP_HandSurgery(const MiniGameCard& card) : SpecialistGame(card) {
  popupRoot_->add(sprite("LH_PP_HandSurgery_Hand.png").at(593, 236));
  bandAid_ = popupRoot_->add(make<Dressing>(kBandAid, [this] { finish(); }));
  sprayCan_ = popupRoot_->add(sprite("HandSurgery_Spray.png").at(722, 287));
  // A child of the can, so it is placed relative to it, moves with it and vanishes with it.
  mist_ = sprayCan_->add(sprite("HandSurgery_SprayBack.png").at(-72, 134).z(1).hidden());
  addHintHand(kFingertip);
  showHint(sprayCan_->position());
}

bool LH_PP_HandSurgery::onTouchesBegan(Vec2 point) {
  // Visibility is asked as well because the hidden can keeps its place, where a tap should reach
  // the dressing instead.
  if (sprayCan_->isVisible() && hitsIdle(sprayCan_, point)) {
    spray();
  } else if (bandAid_->takes(point, bandAid_->firstLayer())) {
    // Only now, not on spraying, since the hand is needed again for the second phase.
    markHintDone();
    playAlone("bandage apply.mp3");
    bandAid_->stroke();
  }
  return true;
}

void LH_PP_HandSurgery::spray() {
  hintHand_->dismiss();
  mist_->setVisible(true);
  // Lasts 0.1 + 0.2 + 2 x 0.4 = 1.1 s in all.
  ActionPtr sweeps = sequence(moveTo(0.1, kSprayHigh), moveTo(0.2, kSprayLow),
                              repeat(2, moveTo(0.2, kSprayHigh), moveTo(0.2, kSprayLow)));
  // The duration has to be read before the next line moves the sweeps away.
  sprayCan_->run(SoundAction("spray.mp3", sweeps->duration()));
  sprayCan_->run(sequence(std::move(sweeps), hide(), call([this] { SecondToolTurn(); })));
}

void LH_PP_HandSurgery::SecondToolTurn() {
  bandAid_->offerStroke();
  showHint(kBandAid.layerPosition);
}

}  // namespace wardrun
