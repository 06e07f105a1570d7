/*
 * Sends six germs round one closed path and counts the bursts that have ended, not the taps. A tap
 * hides its germ, pauses the singing and plays the blast of the same index; the end of that blast
 * resumes the singing or, at the sixth, finishes the game. The singing is also stopped in close()
 * and onExit(), as the game may end before all the germs are hit.
 */
#include "minigames/dentist/GemsDiseases.h"

#include "engine/Actions.h"

namespace wardrun {
namespace {

constexpr int kGermCount = 6;
// In order round the mouth: on legs that crossed, all six germs would meet in the middle.
constexpr Vec2 kWaypoints[kGermCount] = {{559, 232}, {476, 168}, {453, 234},
                                         {475, 288}, {659, 282}, {680, 187}};

ActionPtr crawlFrom(int waypoint) {
  ActionList legs;
  for (int leg = 1; leg <= kGermCount; ++leg) {
    // From waypoint 4 the legs lead to 5, 0, 1, 2, 3 and back to 4. The round takes 6 x 2 = 12
    // seconds and repeats without a jump.
    legs.push_back(moveTo(2, kWaypoints[(waypoint + leg) % kGermCount]));
  }
  return forever(sequence(std::move(legs)));
}

}  // namespace

GemsDiseases::GemsDiseases(const MiniGameCard& card) : SpecialistGame(card) {
  popupRoot_->add(sprite("Gems_Mouth.png").at(567, 248));
  popupRoot_->add(sprite("Gems_Water.png").at(564, 164));
  for (int i = 0; i < kGermCount; ++i) {
    germs_.push_back(popupRoot_->add(
        sprite(nthPicture("GemsInMouth_", i)).at(kWaypoints[i]).tagged(i).z(i == 0 ? 1 : 0)));
    germs_[i]->run(crawlFrom(i));
    blasts_.push_back(popupRoot_->add(sprite(nthPicture("BlastMouth_", i)).scaled(0)));
  }
  popupRoot_->add(sprite("Gems_Teeth.png").at(562, 228).z(1));
  popupRoot_->add(sprite("Gems_Lips.png").at(562, 228).z(1));
  // Not played in this game, but markHintDone() dismisses it, so it has to exist.
  addHintHand();
  // This hand rides on the first germ and goes only with it.
  if (isHintDone()) return;
  germs_[0]->add(make<HintHand>().anchored(kFingertip))->play(germs_[0]->centre(), pressGesture());
}

void GemsDiseases::Start_Vocal() {
  SpecialistGame::Start_Vocal();
  singingId_ = audio().playEffect("germs singing.mp3", true);
}

bool GemsDiseases::onTouchesBegan(Vec2 point) {
  // Crawling germs are never idle, so firstIdleHit() would find none. A germ already hit is hidden
  // and is passed over.
  const int index = firstHit(germs_, point);
  if (index == kNoHit) return true;
  audio().setEffectPaused(singingId_, true);
  audio().playEffect("germs kill 2.mp3");
  germs_[index]->stopAllActions();
  germs_[index]->setVisible(false);
  blasts_[index]->setPosition(germs_[index]->position());
  blasts_[index]->run(sequence(delay(0.1), scaleTo(0, 2), scaleTo(0.15, 0.9), scaleTo(0.15, 1.1),
                               scaleTo(0.15, 1), delay(0.2), hide(), call([this] { endBurst(); })));
  return true;
}

void GemsDiseases::endBurst() {
  markHintDone();
  if (++hitCount_ < kGermCount) return audio().setEffectPaused(singingId_, false);
  stopSinging();
  finish(1.5);
}

void GemsDiseases::close() {
  stopSinging();
  SpecialistGame::close();
}

}  // namespace wardrun
