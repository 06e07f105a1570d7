/*
 * Lays out the settings board and turns each tap into one action. The constructor calls
 * Create_PlayArea() before CheckIsSignIn(), which writes to a label made there. Most taps go
 * through press(), which gives the feedback and locks the popup for a moment, while the action
 * itself may follow after a delay. The sign-in state is polled, so its caption can lag behind by
 * up to about three seconds.
 */
#include "menus/settings/SettingsPopup.h"

#include "frame/CustomActions.h"
#include "frame/Globals.h"
#include "frame/Links.h"
#include "frame/Palette.h"
#include "frame/Progress.h"
#include "frame/Sounds.h"
#include "frame/Translation.h"
#include "frame/demoClass.h"
#include "menus/rewards/AchievmentPopup.h"
#include "menus/settings/RateUs.h"

namespace wardrun {
namespace {

constexpr LabelStyle kHeading{
    .size = 70, .color = kDarkRed, .box = {200, 60}, .outline = {kWhite, 2}};
constexpr LabelStyle kSwitchCaption{.size = 22, .color = kDarkRed, .box = {83, 45}};
constexpr SoundSwitch::WordPlaces kSwitchWords{.on = {48, 21}, .off = {79, 22}};

Build<Label> translated(std::string_view key, const LabelStyle& style) {
  return label(MultiLanguage(key), style);
}

// The score goes out either way; a player who is signed out gets the sign-in for the board.
void openLeaderboard() {
  // Running_View counts from 1 here and must not be 0: view 1 reads entry 0 of the table.
  const std::string& board = LeaderboardId[Running_View - 1];
  demoClass::submitScore(getLevelReach(), board);
  if (isSignIn) {
    demoClass::showLeaderboard(board);
  } else {
    demoClass::signIn();
  }
}

}  // namespace

SettingsPopup::SettingsPopup()
    : Popup("Fennimart  : SettingsPopup"), closeButton_(addCloseButton({926, 527})) {
  Create_PlayArea();
  CheckIsSignIn();
  // Neither signIn() nor signOut() is followed by an update of the caption here, so this timer is
  // what brings it up to date after a tap.
  schedule("CheckIsSignIn", 3, [this] { CheckIsSignIn(); });
  content_->setAnchor(kLowAnchor);
  open();
  hopContent();
}

void SettingsPopup::Create_PlayArea() {
  content_->add(sprite("Settings_Popup.png").at(kWindowCentre).tagged(kStill));
  Sprite* plate = content_->add(sprite("SettingTitleBG.png").at(570, 523));
  // No higher than the plate, or a tall script stands out of it.
  plate->add(translated("Settings", {.size = 60, .box = {140, 48}}).at(107, 47));
  content_->add(translated("Connect", kHeading).at(565, 462));
  content_->add(translated("Music", kSwitchCaption).at(386, 253));
  content_->add(translated("Sound", kSwitchCaption).at(739, 253));
  addButtons();
  musicSwitch_ = content_->add(make<SoundSwitch>(SoundSwitch::kMusic, kSwitchWords).at(393, 211));
  soundSwitch_ = content_->add(make<SoundSwitch>(SoundSwitch::kEffects, kSwitchWords).at(747, 211));
  addLinks();
  applySoundSwitches();
}

void SettingsPopup::addButtons() {
  leaderboardButton_ = content_->add(sprite("Settings_leaderboard.png").at(386, 406));
  leaderboardButton_->add(translated("Leaderboard", {.size = 22, .box = {133, 45}}).at(131, 34));
  achievementsButton_ = content_->add(sprite("Settings_achive.png").at(737, 406));
  achievementsButton_->add(translated("Achievements", {.size = 21, .box = {133, 45}}).at(132, 34));
  signInButton_ = content_->add(sprite("Settings_sign-out.png").at(391, 320));
  // Left blank because CheckIsSignIn() fills it once the layout is done.
  signInLabel_ = signInButton_->add(label("", {.size = 19, .box = {83, 40}}).at(94, 32));
  rateButton_ = content_->add(sprite("Settings_rate-us.png").at(743, 320));
  rateButton_->add(translated("Rate us", {.size = 20, .box = {83, 40}}).at(94, 32));
}

void SettingsPopup::addLinks() {
  const LabelStyle link{.size = 30, .color = kBlack, .underline = true};
  privacyLink_ = content_->add(translated("Privacy Policy", link).at(420, 150));
  content_->add(translated("and", {.size = 40, .color = kBlack}).at(570, 150));
  // Some translations are long enough to run into "and" and out of the board.
  LabelStyle terms = link;
  terms.box = {230, 40};
  termsLink_ = content_->add(translated("Terms of Service", terms).at(755, 150));
}

void SettingsPopup::CheckIsSignIn() {
  // The caption names what a tap would do, not the present state: a signed-in player reads
  // "SignOut".
  signInLabel_->setText(MultiLanguage(isSignIn ? "SignOut" : "SignIn"));
}

// The tests form a single chain, so a tap does at most one thing, and an earlier button wins where
// two overlap.
bool SettingsPopup::onTouchesBegan(Vec2 point) {
  if (isLocked()) return true;
  if (closeButton_->isHit(point)) {
    closeToOwner(closeButton_);
  } else if (press(leaderboardButton_, point)) {
    backdrop_->run(after(0.5, openLeaderboard));
  } else if (press(achievementsButton_, point)) {
    run(after(0.5, [this] { openAchievements(); }));
  } else if (press(signInButton_, point)) {
    isSignIn ? demoClass::signOut() : demoClass::signIn();
  } else if (press(rateButton_, point)) {
    // Each tap makes a fresh prompt. The delay is shorter than the lock of 0.5 seconds from
    // press(), so a double tap cannot stack two of them.
    run(after(0.4, [this] { add(make<RateUs>().z(10000)); }));
  } else if (press(musicSwitch_, point)) {
    toggle(*musicSwitch_, &SoundSwitchObserver::MusicChange);
  } else if (press(soundSwitch_, point)) {
    toggle(*soundSwitch_, &SoundSwitchObserver::SoundChange);
  } else if (privacyLink_->isHit(point)) {
    // The two links are tested without press(), so they play no feedback and set no lock.
    openPrivacyPolicy();
  } else if (termsLink_->isHit(point)) {
    openTermsOfUse();
  }
  return true;
}

// A miss returns before any side effect, which is what lets onTouchesBegan() try one button after
// another.
bool SettingsPopup::press(Node* button, Vec2 point) {
  if (!button->isHit(point)) return false;
  Touch_Method(0.5);
  ButtonSound();
  TapEffect(button);
  return true;
}

// The switch flips before the observer is told. `tell` selects the music or the sound notice, and
// with no observer among the ancestors only the switch itself changes.
void SettingsPopup::toggle(SoundSwitch& soundSwitch, void (SoundSwitchObserver::*tell)()) {
  soundSwitch.toggle();
  if (auto* observer = ancestor<SoundSwitchObserver>()) (observer->*tell)();
}

void SettingsPopup::openAchievements() {
  // Later openings reuse this popup and just replay EntryEffect(). The pointer is not reset here,
  // so the popup has to stay alive after it is closed.
  if (!achievements_) {
    achievements_ = add(make<AchievmentPopup>().z(1000).tagged(AchievmentPopup::kTag));
  }
  achievements_->EntryEffect();
}

}  // namespace wardrun
