/*
 * Brings the play button and the title into view, then waits for a tap on either. The button is
 * asked first, and its tap leads through `play` to the hospital selection. A tap on the title
 * starts a wiggle, which the title's tag keeps from starting twice.
 */
#include "menus/Mainscreen.h"

#include "engine/Audio.h"
#include "engine/Particles.h"
#include "engine/Store.h"
#include "frame/CustomActions.h"
#include "frame/Navigation.h"
#include "frame/Sounds.h"
#include "frame/Translation.h"
#include "frame/demoClass.h"

namespace wardrun {
namespace {

// The title's tag says whether it is in the middle of its wiggle.
enum TitleTag { kRested = 1, kWiggling = 10, kUntouched = 11 };

void startMusic() {
  audio().playMusic("main screen music.mp3");
  demoClass::MOXPromotion_ShowMoreButton();
  demoClass::MOXPromotion_ShowHomeScreenPopup(true);
}

}  // namespace

Mainscreen::Mainscreen() : Screen("snipparlor : Mainscreen", Touches::kShared) {
  store().setBool("isPlayAreaRunning", false);
  add(sprite("MS_HopitalBG.png").at(kWindowCentre));

  // It starts below the window. The move by 600 ends at y 230 after 1.5 s, before the first hop at
  // 3 s.
  playButton_ = add(sprite("MS_PlayBtn.png").at(kWindowCentre.x, -370).z(100));
  playButton_->run(forever(delay(3), hop(1, 10)));
  playButton_->run(sequence(delay(1), backOut(moveBy(0.5, {0, 600}))));

  run(after(1, startMusic));

  title_ = add(sprite(titlePicture()).at(kWindowCentre.x, 470).scaled(0).z(2).tagged(kUntouched));
  title_->run(sequence(delay(1), backOut(together(scaleTo(0.8, 1), rotateBy(0.8, 360)))));
  // The first 2 s of waiting let the entry above, over after 1.8 s, finish before this loop
  // touches the scale.
  title_->run(
      forever(delay(2), scaleTo(0.2, 1, 0.95), scaleTo(0.2, 0.95, 1), scaleTo(0.2, 1), hop(1, 10)));
}

bool Mainscreen::onTouchesBegan(Vec2 point) {
  if (playButton_->isHit(point)) {
    play();
    return false;
  }
  if (title_->isHit(point) && title_->tag() != kWiggling) {
    wiggleTitle();
    return false;
  }
  return true;
}

void Mainscreen::onKeyReleased() {
  demoClass::getInstance();
}

void Mainscreen::play() {
  demoClass::MOXPromotion_HideMoreButton();
  audio().stopAllEffects();
  cancelPendingSteps();
  // This must follow `stopAllEffects`, which would cut it off.
  audio().playEffect("card match particle.mp3");
  add(particles("SurprizeGiftCompleteParticle.plist").at(playButton_->position()).z(100));
  TapEffect(playButton_);
  // Keeps a second tap from starting another change of scene during the 0.4 s.
  disableInput();
  run(after(0.4, [] {
    demoClass::ShowFullScreenAd();
    goTo(SceneId::kHospitalSelection);
  }));
}

void Mainscreen::wiggleTitle() {
  Sound_TapSound();
  title_->setTag(kWiggling);
  // The motion lasts 1.3 s and the tag is held 2.5 s longer, so the next poke counts after 3.8 s.
  title_->run(sequence(scaleTo(0.3, 0.8), rotateTo(0.2, -10), rotateTo(0.2, 10), rotateTo(0.2, 0),
                       scaleTo(0.2, 1.1), scaleTo(0.2, 1), delay(2.5), TagChange(kRested)));
}

}  // namespace wardrun
