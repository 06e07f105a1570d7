#include "minigames/surgery/LH_PP_LegSurgery.h"

#include "frame/CustomActions.h"

namespace wardrun {
namespace {

constexpr double kHintRest = 2;
// What the spray leaves of the swelling, for the ice to take away.
constexpr int kSoothedOpacity = 100;

// A tool goes to the leg, works up and down, and is put away.
ActionPtr workAt(Vec2 position) {
  ActionList steps = listOf(moveTo(0.2, position));
  for (int rise : {20, -20, -20, 20, 20, -20}) steps.push_back(moveBy(0.2, {0, rise}));
  steps.push_back(hide());
  return sequence(std::move(steps));
}

}  // namespace

LH_PP_LegSurgery::LH_PP_LegSurgery(const MiniGameCard& card) : SpecialistGame(card) {
  popupRoot_->add(sprite("LH_PP_LegSurgery_Leg.png").at(584, 215));
  swelling_ = popupRoot_->add(sprite("LH_PP_LegSurgery_Swelling.png").at(484, 193));
  sprayCan_ = popupRoot_->add(sprite("HandSurgery_Spray.png").at(672, 230));
  mist_ = sprayCan_->add(sprite("HandSurgery_SprayBack.png").at(-72, 135).hidden());
  icePack_ = popupRoot_->add(sprite("LH_PP_LegSurgery_Ice.png").at(366, 369).hidden());
  addHintHand(kFingertip);
  showHint(sprayCan_->position(), pressGesture(kHintRest));
}

bool LH_PP_LegSurgery::onTouchesBegan(Vec2 point) {
  if (sprayCan_->isVisible()) {
    if (hitsIdle(sprayCan_, point)) spray();
  } else if (icePack_->isVisible() && hitsIdle(icePack_, point)) {
    rub();
  }
  return true;
}

// Both looped sounds are actions, so they end with the popup when the bar runs out in mid-step.
void LH_PP_LegSurgery::spray() {
  hintHand_->dismiss();
  mist_->setVisible(true);
  sprayCan_->run(workAt({620, 151}));
  swelling_->run(sequence(delay(0.4), fadeTo(0.9, kSoothedOpacity)));
  const auto offerIce = [this] {
    icePack_->setVisible(true);
    showHint(icePack_->position(), pressGesture(kHintRest));
  };
  run(sequence(SoundAction("spray.mp3", 1.3, Playback::kLooped), call(offerIce)));
}

void LH_PP_LegSurgery::rub() {
  markHintDone();
  swelling_->run(sequence(delay(0.4), hide()));
  icePack_->run(
      sequence(together(workAt({484, 201}), SoundAction("ice rub.mp3", 1.4, Playback::kLooped)),
               call([this] { finish(); })));
}

}  // namespace wardrun
