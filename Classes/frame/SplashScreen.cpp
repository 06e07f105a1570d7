/*
 * Leaves without any input: the constructor books one timer, whose callback changes the scene and
 * then asks for sign-in.
 */
#include "frame/SplashScreen.h"

#include "engine/Sprite.h"
#include "frame/Navigation.h"
#include "frame/demoClass.h"

namespace wardrun {

SplashScreen::SplashScreen() {
  demoClass::MOXPromotion_HideMoreButton();
  add(sprite(kPicture).at(kWindowCentre));
  scheduleOnce("RunMyScene", 1, RunMyScene);
}

void SplashScreen::RunMyScene() {
  goTo(SceneId::kTitle, kNoFade);
  demoClass::signIn();
}

}  // namespace wardrun
