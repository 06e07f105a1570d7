/*
 * Shows the levels of the hospital in Running_View as pages of thumbs, with buttons that open the
 * popups around them. The constructor builds the buttons first, then the play area, and holds
 * touches back until a delayed callback has handed out a waiting surprise gift. Later taps try the
 * home button, the pager, the popup buttons, the leaderboard and at last the thumbs. A chosen
 * thumb stores its level in WhichLevel and opens the power-ups. The pager decides where the main
 * layer rests, so its page is set before the main view returns.
 */
#include "menus/LevelScreen.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/Texture.h"
#include "frame/DailyCounters.h"
#include "frame/Progress.h"
#include "frame/Translation.h"
#include "frame/demoClass.h"
#include "menus/EnergyClock.h"
#include "menus/InsufficientGems.h"
#include "menus/LevelRewards.h"
#include "menus/LevelThumb.h"
#include "menus/PowerUp.h"
#include "menus/TopPanel.h"
#include "menus/rewards/AchievmentPopup.h"
#include "menus/rewards/DailyChallenge.h"
#include "menus/rewards/Rewards.h"
#include "menus/rewards/SurpriseGift.h"
#include "menus/shop/UpgradePopup.h"

namespace wardrun {
namespace {

constexpr int kThumbsInRow = 5;
constexpr int kThumbsOnPage = 10;
// Pages count from 0. The division relies on kLevelCount being a multiple of ten; levels left over
// would lie on a page that the pager does not reach.
constexpr int kLastPage = kLevelCount / kThumbsOnPage - 1;
constexpr int kTopPanelZ = 10000;
constexpr float kWidth = kWindowSize.width;

// Takes an index from 0. Index 17 is column 2 of the lower row on page 1, so x is 200 + 360 + one
// window width and y is 115 below the middle.
Vec2 thumbPosition(int index) {
  const int column = index % kThumbsInRow;
  const int row = index % kThumbsOnPage / kThumbsInRow;
  const int page = index / kThumbsOnPage;
  return {200 + 180 * column + kWidth * page, kWindowCentre.y + 115 - 230 * row};
}

Sprite* addExclamationMark(Node* button, Vec2 position) {
  Sprite* mark = button->add(sprite("EscalationMark.png").at(position).hidden());
  mark->run(forever(scaleTo(0.3, 1.1), scaleTo(0.3, 1)));
  return mark;
}

void openLeaderboard() {
  // Without a sign-in the tap only asks for one; the leaderboard takes another tap.
  if (!isSignIn) {
    demoClass::signIn();
    return;
  }
  // Hospitals count from 1 and the ids from 0, so Running_View must already name a hospital.
  const std::string& id = LeaderboardId[Running_View - 1];
  demoClass::submitScore(getLevelReach(), id);
  demoClass::showLeaderboard(id);
}

}  // namespace

LevelScreen::LevelScreen()
    : MenuScreen({.analyticsName = "wardrun : LevelScreen",
                  .scene = SceneId::kLevelMap,
                  .parentScene = SceneId::kHospitalSelection,
                  .topPanelZ = kTopPanelZ}) {
  clearTextureCache();
  demoClass::Show_Banner();
  setScreen(SubScreen::kMainView);
  addButtons();
  // Needs the mark that addButtons() has just made.
  checkDailyChallengeCompleted();
  createPlayArea();
  achievements_ = add(make<AchievmentPopup>().z(kPopupZ).tagged(AchievmentPopup::kTag));

  // A replay goes straight to the power-ups instead of sliding the main view in.
  if (isReplayLevel) {
    lockTaps(0.5);
    run(call([this] { enter(SubScreen::kPowerUps); }));
  } else {
    scheduleMainView();
  }
  // Touches stay off until DailyRewardCallback() turns them on a second later, so that callback
  // has to reach its last line whether or not there is a gift.
  DisableTouch();
  scheduleOnce("DailyRewardCallback", 1, [this] { DailyRewardCallback(); });
}

void LevelScreen::addButtons() {
  homeButton_ = add(sprite("CommonHome.png").at(50, kButtonRowY));
  Sprite* achievements = addPopupButton(sprite("AchivementBtn.png").at(140, kButtonRowY), kOffTop,
                                        SubScreen::kAchievements);
  achievementMark_ = addExclamationMark(achievements, {74, 14});
  Sprite* language = addPopupButton(sprite("LanguageSelection_thumb.png").at(50, 500).z(10),
                                    kOffLeft, SubScreen::kLanguage);
  leaderboardButton_ = addSliding(sprite("LeaderBoard_thumb.png").at(50, 410).z(10), kOffLeft);
  Sprite* settings = addPopupButton(sprite("SettingPopup_thumb.png").at(230, kButtonRowY), kOffTop,
                                    SubScreen::kSettings);
  Sprite* challenges = addDailyChallengeButton();
  Sprite* upgrades = addPopupButton(sprite("UpgradeBTN.png").at(kWidth - 50, 490), kOffRight,
                                    SubScreen::kUpgrades);
  // These come in together through ShowLevelButtons(), once the star plate has arrived. The home
  // button is in place from the start and is not among them.
  sideButtons_ = {upgrades, achievements, challenges, language, leaderboardButton_, settings};
}

Sprite* LevelScreen::addDailyChallengeButton() {
  Sprite* button =
      addPopupButton(sprite("DailyChallenge_thumb.png").anchored(1, 0.5).at(kWidth, 595), kOffRight,
                     SubScreen::kDailyChallenge);
  button->add(turningRays("UpgradeRays.png", 5).at(34, 39).scaled(0.5));
  challengeMark_ = addExclamationMark(button, {8, 11});
  button->add(
      label(MultiLanguage("Daily Challenges"), {.size = 40, .color = {121, 0, 7}, .box = {110, 67}})
          .at(139, 41));
  return button;
}

void LevelScreen::createPlayArea() {
  const float middle = kWindowCentre.y;
  Sprite* next =
      addSliding(sprite("LevelNext.png").anchored(0, 0.5).at(kWidth - 90, middle).z(2), kOffRight);
  Sprite* previous =
      addSliding(sprite("LevelPrev.png").anchored(1, 0.5).at(90, middle).z(2), kOffLeft);
  pager_ = Pager(mainLayer_, kLastPage + 1, previous, next);

  // Read and reset before the thumbs are made, so the star effect plays on one visit only. The
  // stored value is compared with the index from 0, so 4 stands for level 5.
  const int justWon = getWhichLevelStarEffect();
  setWhichLevelStarEffect(kNoStarEffect);
  for (int index = 0; index < kLevelCount; ++index) {
    thumbs_.push_back(
        mainLayer_->add(make<LevelThumb>(index + 1, index == justWon).at(thumbPosition(index))));
  }

  Sprite* plate =
      addSliding(sprite("LevelTotalStarBG.png").at(kWindowCentre + Vec2{0, 245}).z(10), {0, 1000});
  plate->add(
      label(fmt::format("{}/90", getShopStar(Running_View)), {.size = 28, .outline = {kBlack, 2}})
          .at(plate->centre() + Vec2{25, 0}));
  whenArrived(plate, [this] { ShowLevelButtons(); });
}

void LevelScreen::ShowLevelButtons() {
  for (Sprite* button : sideButtons_) {
    // Ends whatever the button was still doing, so that no other movement competes with its slide
    // to the shown place.
    button->stopAllActions();
    button->run(backOut(moveTo(0.2, shownPlace(button))));
  }
}

void LevelScreen::DailyRewardCallback() {
  if (const int reach = getLevelReach(); isSurpriseWaiting(reach)) {
    giveLevelSurprise(reach);
    // Here the level serves as an index from 0, which gives the thumb after it: for a gift at
    // level 8, thumbs_[8] is level 9, where the box stands.
    thumbs_[reach]->hideSurpriseBox();
    showOverlay(make<SurpriseGift>().z(kTopPanelZ));
  }
  EnableTouch();
}

void LevelScreen::checkDailyChallengeCompleted() {
  bool claimable = false;
  // One claimable slot is enough to show the mark.
  for (int slot = 0; slot < kChallengeSlots; ++slot) claimable |= isChallengeClaimable(slot);
  challengeMark_->setVisible(claimable);
}

void LevelScreen::returnToMainView() {
  checkDailyChallengeCompleted();
  // A reach of 14 gives page 1. A reach of kLevelCount would give one page too many, which the
  // clamp brings back to the last. The page is set before the base class takes over, because
  // mainLayerPosition() answers from the pager.
  pager_.setPage(std::clamp(getLevelReach() / kThumbsOnPage, 0, kLastPage));
  MenuScreen::returnToMainView();
}

void LevelScreen::enter(SubScreen id) {
  switch (id) {
    case SubScreen::kPowerUps: return showPopup(id, make<PowerUp>());
    case SubScreen::kLevelIntro: return showPopup(id, make<WelcomeScreen>());
    case SubScreen::kUpgrades: return showPopup(id, make<UpgradePopup>());
    // This popup is made once in the constructor and lives as long as the screen, so it is only
    // animated in, while the others here are made anew for each visit.
    case SubScreen::kAchievements: achievements_->EntryEffect(); return setScreen(id);
    case SubScreen::kDailyChallenge: return showPopup(id, make<DailyChallenge>());
    default: return MenuScreen::enter(id);
  }
}

void LevelScreen::EnterWelcomePopup() {
  ExitCurrentScreen();
  enter(SubScreen::kLevelIntro);
}

void LevelScreen::ExitCurrentScreen() {
  // A reward claimed in the popup may have been the last one, so the mark is worked out again on
  // the way out.
  if (currentSubScreen() == SubScreen::kDailyChallenge) checkDailyChallengeCompleted();
  // Called whichever popup is current, since the achievements were not opened through showPopup().
  achievements_->ExitEffect();
  MenuScreen::ExitCurrentScreen();
}

int LevelScreen::tagOf(SubScreen id) const {
  // clang-format off
  switch (id) {
    case SubScreen::kUpgrades:       return 2020;
    case SubScreen::kPowerUps:       return 3030;
    case SubScreen::kLevelIntro:     return 4040;
    case SubScreen::kShop:           return 5050;
    case SubScreen::kDailyChallenge: return 7070;
    case SubScreen::kLanguage:       return 8080;
    case SubScreen::kSettings:       return 9090;
    default:                         return kNoTag;
  }
  // clang-format on
}

Vec2 LevelScreen::mainLayerPosition() const {
  return pager_.restingPlace();
}

void LevelScreen::spendEnergy(int amount) {
  topPanel().DecStoreToPanel(amount);
}

void LevelScreen::showNotEnoughEnergy(Node& intro) {
  // Added to the intro instead of the screen, so the message belongs to the popup that could not
  // be paid and goes when it goes.
  intro.add(make<InsufficientGems>(Currency::kEnergy));
}

bool LevelScreen::onTouchesBegan(Vec2 point) {
  if (isLocked()) return true;
  if (hitsIdle(homeButton_, point)) {
    // Stores the remaining time and the present moment, from which the next screen's clock credits
    // the time in between.
    topPanel().clock().SaveTimer();
    leaveByButton(homeButton_);
    return true;
  }
  // Each of these tells whether it used the tap, and the first that did ends the search, so one
  // tap has one effect.
  if (pager_.tap(point) || tapPopupButton(point) || tapLeaderboard(point)) return true;
  tapThumb(point);
  return true;
}

bool LevelScreen::tapLeaderboard(Vec2 point) {
  if (!hitsIdle(leaderboardButton_, point)) return false;
  pressButton(leaderboardButton_);
  background_->run(after(0.5, openLeaderboard));
  return true;
}

void LevelScreen::tapThumb(Vec2 point) {
  for (LevelThumb* thumb : thumbs_) {
    // Locked thumbs are passed over without an answer.
    if (!thumb->isOpen() || !thumb->isHit(point)) continue;
    celebrateChoice(*this, thumb);
    // Set before the power-ups are asked for, so that what opens next finds the chosen level.
    WhichLevel = thumb->level();
    openAfterTap(SubScreen::kPowerUps);
    return;
  }
}

}  // namespace wardrun
