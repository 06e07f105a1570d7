/*
 * Lets four germs drift over a field until each is tapped, and ends the game when none is visible.
 * A germ's index in germs_ also picks its colour, so germs_[0] has picture 1 and the first colour.
 */
#include "minigames/general/GH_PP_BloodCheck.h"

#include "engine/Actions.h"
#include "engine/Random.h"

namespace wardrun {
namespace {

constexpr Rect kGermField{343, 115, 454, 287};
constexpr Color kGermColors[] = {{0, 255, 0}, {255, 255, 0}, {0, 0, 255}, {0, 255, 0}};

double randomFraction() {
  // The divisor is 2 to the power 32, one more than the largest random value, so the result can be
  // 0 but never reaches 1.
  return arc4random() / 4294967296.0;
}

Vec2 randomFieldPoint() {
  return {kGermField.x + kGermField.width * randomFraction(),
          kGermField.y + kGermField.height * randomFraction()};
}

// Each leg takes 1 to 2 s and ends by calling this again, so the germ wanders until burst stops
// its actions.
void GermAction(Node& germ) {
  const double seconds = 1 + randomFraction();
  germ.run(sequence(moveTo(seconds, randomFieldPoint()), callWithNode(GermAction)));
}

}  // namespace

GH_PP_BloodCheck::GH_PP_BloodCheck(const MiniGameCard& card) : GeneralGame(card) {
  popupRoot_->add(sprite("GH_BP_Blood.png").at(568, 249));
  for (int number = 1; number <= std::ssize(kGermColors); ++number) {
    germs_.push_back(
        popupRoot_->add(sprite(nthPicture("GH_BP_Germ", number)).at(randomFieldPoint()).z(1)));
    GermAction(*germs_.back());
  }
  scheduleUpdate();
}

void GH_PP_BloodCheck::StartingHint() {
  hintHand_->play(germs_[0]->position(), pulseGesture());
}

void GH_PP_BloodCheck::update(float /*seconds*/) {
  // The hand has to follow, since its germ keeps moving.
  hintHand_->setPosition(germs_[0]->position());
}

bool GH_PP_BloodCheck::onTouchesBegan(Vec2 point) {
  const int index = firstHit(germs_, point);
  if (index == kNoHit) return true;
  hintHand_->dismiss();
  playAlone("germs kill 2.mp3");
  burst(germs_[index], kGermColors[index], 1, 2);
  if (!anyVisible(germs_)) finish();
  return true;
}

}  // namespace wardrun
