/*
 * Passes the game's requests on to the host as a class name, a method name and arguments. Most are
 * sent and forgotten. A video reward comes back through the store instead: `showVideoAd` leaves
 * the flag's key there, and `checkInApp` reads the flag.
 */
#include "frame/demoClass.h"

#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/Store.h"
#include "frame/Globals.h"
#include "frame/Host.h"

namespace wardrun {

void demoClass::getInstance() {
  host().call({Host::kAppActivity, "getInstance"});
}

void demoClass::MOXPromotion_ShowMoreButton() {
  host().call({Host::kAppActivity, "showMore"});
}

void demoClass::MOXPromotion_HideMoreButton() {
  host().call({Host::kAppActivity, "hideMore"});
}

void demoClass::MOXPromotion_ShowHomeScreenPopup(bool show) {
  host().call({Host::kAppActivity, show ? "mainScreenTrue" : "mainScreenFalse"});
}

void demoClass::ShowFullScreenAd() {
  host().call({Host::kPromotionActivity, "showInterstitialAd"});
}

void demoClass::Show_Banner() {
  host().call({Host::kAppActivity, "adshow"});
}

void demoClass::Hide_Banner() {
  host().call({Host::kAppActivity, "adhide"});
}

void demoClass::showVideoAd(const std::string& flagKey) {
  // Stored first, so that the reward finds it however soon it comes.
  store().setString(kPendingRewardKey, flagKey);
  host().call({Host::kPromotionActivity, "showVideoAd"});
}

bool demoClass::checkInApp(const std::string& flagKey) {
  return store().getBool(flagKey);
}

void demoClass::signIn() {
  host().call({Host::kAppActivity, "signin"});
}

void demoClass::signOut() {
  host().call({Host::kAppActivity, "signout"});
}

void demoClass::submitScore(int score, const std::string& leaderboardId) {
  host().call({Host::kAppActivity, "submitScore", {leaderboardId, score}});
}

void demoClass::showLeaderboard(const std::string& leaderboardId) {
  host().call({Host::kAppActivity, "showLeaderboard", {leaderboardId}});
}

void demoClass::rateThisApp() {
  host().call({Host::kBridge, "rateThisApp"});
}

// Without an answer from the host this is 0, so a caller that waits for the sound's length does
// not wait at all.
float demoClass::GetSoundDuration(const std::string& fileName) {
  return host().callForFloat({Host::kMediaManager, "getTotalDuration", {fileName}}).value_or(0);
}

void demoClass::setMultiTouchOn(bool on) {
  host().call({Host::kSurfaceView, on ? "multitouchon" : "multitouchoff"});
}

// Works on the scene that is running at the moment of the call, and on no other.
void demoClass::ScaleMyView_Global() {
  Scene* scene = director().runningScene();
  if (!scene) return;
  const bool bannerIsBelow = store().getBool("Ad_Gravity_Bottom");
  // The anchored edge stays put while the height changes: the top edge with a banner below, the
  // bottom edge otherwise.
  scene->setAnchor({0.5f, bannerIsBelow ? 1.0f : 0.0f});
  const float ratio = ScalePixels / 100;
  // Already at that height, so there is nothing to ease and the stored ratio is left alone.
  if (ratio == scene->scale().y) return;
  // The ease starts from full height each time, not from the height shown before: going from 0.9
  // to 0.8 runs from 1 to 0.8.
  scene->setScale(scene->scale().x, 1);
  scene->run(scaleTo(0.5, 1, ratio));
  store().setFloat("Scale_Ratio", ratio);
}

}  // namespace wardrun
