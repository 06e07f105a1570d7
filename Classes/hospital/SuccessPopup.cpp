/*
 * Books a won level and then acts it out on the board. The constructor stores stars, coins,
 * achievements and the level's diamond before anything moves, so the win does not hang on how long
 * the board stays open. shownBalance_ links the two halves: it starts with the coins from before
 * the win and catches up with the stored ones as each flight of coins lands. A watched video adds
 * one more payment along the same path.
 */
#include "hospital/SuccessPopup.h"

#include <fmt/core.h>

#include "engine/Log.h"
#include "engine/Particles.h"
#include "engine/Store.h"
#include "frame/CustomActions.h"
#include "frame/DailyCounters.h"
#include "frame/FlyingReward.h"
#include "frame/HospitalData.h"
#include "frame/Palette.h"
#include "frame/RewardedVideo.h"
#include "frame/Sounds.h"
#include "frame/Translation.h"
#include "frame/demoClass.h"

namespace wardrun {
namespace {

constexpr Vec2 kWalletCoin{16, 619};
constexpr Vec2 kStarPayoutSpots[kMaxStars] = {{571, 456}, {702, 463}, {796, 458}};

// The level's intro stores this message. The fallback is translated here, because the base class
// expects a text in the player's language.
std::string successMessage() {
  const std::string message = getGoalSuccessMSG();
  return message.empty() ? MultiLanguage("Congrats!! You served the required customers.") : message;
}

// A level counts towards the run of wins without a loss only once; a loss ends the run.
void recordLosses() {
  const HospitalData& hospital = currentHospital();
  const std::string counted = fmt::format("SuccessPopupDoneFor{}{}", Running_View, WhichLevel);
  // This test comes first, so a patient lost on a replay ends the run even where the level has
  // counted before.
  if (getCurLevel_ServedCustomer() != getCurLevel_TargetCustomer()) {
    hospital.setGlobalLevelWithoutLosingPatientCount(0);
  } else if (!store().getBool(counted)) {
    incAchievment(kLevelsWithoutLoss, 1);
    hospital.incGlobalLevelWithoutLosingPatientCount();
    store().setBool(counted, true);
  }
}

// The achievements grow with every win, replays included, while the diamond is paid only once per
// level, under its own flag.
void recordWin() {
  const int stars = getCurLevel_GetStar();
  LevelUp(stars);
  incLevelPlayedCount();
  incAchievment(kStarsInFiveLevels, stars);
  incAchievment(kStarsInTenLevels, stars);
  incAchievment(kTipsEarned, getCurLevel_GetTips());
  recordLosses();
  if (!getCurLevel_DiamondStatus(WhichLevel)) {
    setCurLevel_DiamondStatus(WhichLevel, true);
    INCDiamond(1);
  }
}

ActionPtr pulse() {
  return forever(backOut(scaleTo(0.3, 1.1)), backIn(scaleTo(0.3, 1)), delay(1));
}

}  // namespace

// Member initialisers run before this body, so shownBalance_ holds the old balance although the
// wallet is added after the stars are paid.
SuccessPopup::SuccessPopup()
    : ResultPopup("Fennimart  : SuccessPopup", "Success", successMessage()) {
  // Which stars are new can be told only before the win is recorded.
  payNewStars();
  recordWin();

  content_->add(sprite("Surprize_Rays.png").at(kWindowCentre).scaled(2.5).z(-1).tagged(kStill))
      ->run(forever(rotateBy(1, 30)));
  addWallet();
  addCompletionReward();
  if (!getCurLevel_VideoStatus(WhichLevel)) addVideoButton();
  retryButton_ = addButton("CommonRetry.png", {453, 108}, 6.2, "button_2.mp3");
  nextButton_ = addButton("CommonNext.png", {683, 110}, 6.4, "button_3.mp3");
}

// Pays the stars beyond those stored for the level: with 1 stored and 3 earned, stars 2 and 3 are
// paid; with 3 stored, none. The coins are stored at once, and only their flight waits for the
// bar.
void SuccessPopup::payNewStars() {
  const int storedStars = getHowManyStarInPerticularLevelOfShop(WhichLevel - 1);
  for (int star = storedStars + 1; star <= getCurLevel_GetStar(); ++star) {
    const int coins = getCurLevel_GetPerStarCoin(star);
    INCCoin(coins);
    run(after(kBarFilled, [this, coins, star] {
      Sound_StarFill();
      AddCoinToPanel(coins, kStarPayoutSpots[star - 1]);
    }));
  }
}

void SuccessPopup::addWallet() {
  walletDisplay_ = add(sprite("Sp_UperSideCoin.png").at(77, 618).z(100));
  walletLabel_ = walletDisplay_->add(
      label(std::to_string(shownBalance_), {.font = Font::kComic, .size = 45, .box = {70, 30}})
          .at(74, 21));
}

void SuccessPopup::addCompletionReward() {
  Label* caption = content_->add(
      label(MultiLanguage("Completion Reward"), {.size = 44, .color = kDarkRed, .box = {90, 45}})
          .at(293, 148)
          .anchored(0, 0.5)
          .hidden());
  Label* plusOne = content_->add(label("+1", {.font = Font::kComic, .size = 25, .color = kDarkRed})
                                     .at(273, 196)
                                     .anchored(0, 0.5)
                                     .hidden());
  Sprite* shadow = content_->add(sprite("SP_DiamondShadow.png").at(338, 197).z(1));
  // The diamond waits hidden at eight times its size and shrinks to normal in 0.2 seconds once the
  // bar is full. The words and sparks follow 0.1 seconds later.
  Sprite* diamond =
      shadow->add(sprite("SP_Diamond.png").at(shadow->centre()).scaled(8).z(1).hidden());
  const auto land = [=] {
    caption->setVisible(true);
    plusOne->setVisible(true);
    diamond->add(particles("WelcomeStarParticle.plist").at(diamond->centre()).z(10));
    diamond->add(particles("SuccessDiamondParticle.plist").at(diamond->centre()).z(10));
  };
  diamond->run(sequence(delay(kBarFilled), show(), scaleTo(0.2, 1), after(0.1, land),
                        SoundAction("diamond effect.mp3")));
}

void SuccessPopup::addVideoButton() {
  Sprite* button = content_->add(sprite("SP_VideoBtn.png").at(745, 213).hidden());
  Sprite* screen = button->add(sprite("SP_Video.png").at(-2, 24));
  screen->add(sprite("SP_VideoIcon.png").at(screen->centre()));
  // The words begin right of the video picture, and the "×2" stands clear below them.
  button->add(label(MultiLanguage("Double Your Reward"),
                    {.size = 45, .box = {170, 24}, .outline = {kBlack, 2}})
                  .at(30, 44)
                  .anchored(0, 0.5)
                  .rotated(-5));
  button->add(label("×2", {.font = Font::kComic, .size = 25, .outline = {kBlack, 2}})
                  .at(114, 21)
                  .rotated(-5));
  button->run(sequence(delay(6), show(), pulse()));
  // Held weakly, because payVideo removes the button while the touch handler goes on testing it.
  videoButton_ = button;
}

bool SuccessPopup::onTouchesBegan(Vec2 point) {
  if (isLocked()) return true;
  if (retryButton_->isHit(point)) {
    leaveBy(retryButton_, 0.4, retryLevel);
  } else if (nextButton_->isHit(point)) {
    leaveBy(nextButton_, 2.4, [] {
      demoClass::ShowFullScreenAd();
      showLevelMap();
    });
  } else if (videoButton_ && videoButton_->isHit(point)) {
    offerVideo();
  } else if (hitsIdle(walletDisplay_, point)) {
    ButtonSound();
    walletDisplay_->run(sequence(scaleTo(0.2, 1.1), scaleTo(0.2, 1)));
  }
  return true;
}

void SuccessPopup::offerVideo() {
  // Ends the old pulse before the tap effect starts. It would also drop a show that is still
  // pending, so the new sequence begins with show() again.
  videoButton_->stopAllActions();
  TapEffect(videoButton_.get());
  // The offer stands if the video is not watched to its end.
  videoButton_->run(sequence(show(), delay(1), pulse()));
  ButtonSound();
  Touch_Method(0.5);
  if (getCurLevel_VideoStatus(WhichLevel)) return;
  askForVideo(*this, levelVideoKey(WhichLevel), [this] { payVideo(); });
}

// The flag set here makes offerVideo stop short and keeps later popups for this level from adding
// the button.
void SuccessPopup::payVideo() {
  setCurLevel_VideoStatus(WhichLevel, true);
  INCCoin(getCurLevel_GetCoin());
  AddCoinToPanel(getCurLevel_GetCoin(), coinBoard_->position());
  videoButton_->removeFromParent();
}

void SuccessPopup::AddCoinToPanel(int amount, Vec2 from) {
  burstCoins(*this, from);
  // Runs when the last coin lands. A count still under way is cut off, but shownBalance_ already
  // includes its amount: from 100, landings of 20 and 60 count to 120, then from 120 to 180.
  const auto countIn = [this, amount] {
    logDebug("prevCoin : {}", shownBalance_);
    logDebug("getCoin() : {}", getCoin());
    walletLabel_->stopAllActions();
    walletLabel_->run(countFromTo(0.2, shownBalance_, shownBalance_ + amount));
    shownBalance_ += amount;
  };
  flyReward(*this, {.from = from, .to = kWalletCoin, .onLastLanding = countIn});
}

}  // namespace wardrun
