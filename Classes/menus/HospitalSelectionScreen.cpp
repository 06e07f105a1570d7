/*
 * Lets the player choose a hospital and go on to its level map. A tap goes to the early unlock
 * board while that is shown, otherwise to the back button, the popup buttons or the cards, and the
 * part of the card that was hit decides between entering, the offer and a hint. Buying runs as a
 * chain of delayed steps, with taps locked while they wait. The card on offer is remembered in
 * `offered_` from the opening of the board onwards.
 */
#include "menus/HospitalSelectionScreen.h"

#include <fmt/core.h>

#include "engine/Audio.h"
#include "engine/Log.h"
#include "engine/Particles.h"
#include "engine/WallClock.h"
#include "frame/DailyCounters.h"
#include "frame/Progress.h"
#include "frame/Translation.h"
#include "menus/EarlyUnlock.h"
#include "menus/EnergyClock.h"
#include "menus/HospitalCard.h"
#include "menus/InsufficientGems.h"
#include "menus/TopPanel.h"
#include "menus/rewards/DailyReward.h"

namespace wardrun {
namespace {

constexpr int kDailyEnergy = 100;
constexpr double kDailyRewardWait = 1.2;
constexpr double kPressSeconds = 0.5;
constexpr Size kBubbleTextBox{184, 54};
// From the board's closing to the unlock, by when the cards are back.
constexpr double kUnlockWait = 1.5;

}  // namespace

HospitalSelectionScreen::HospitalSelectionScreen()
    : MenuScreen({.analyticsName = "wardrun : HospitalSelectionScreen",
                  .scene = SceneId::kHospitalSelection,
                  .parentScene = SceneId::kTitle,
                  .topPanelZ = kPopupZ + 1}),
      backButton_(add(sprite("HS_BackBTN.png").at(50, kButtonRowY))),
      earlyUnlock_(add(make<EarlyUnlock>().z(10))) {
  addCards();
  addPopupButton(sprite("LanguageSelection_thumb.png").at(140, kButtonRowY), kOffTop,
                 SubScreen::kLanguage);
  addPopupButton(sprite("SettingPopup_thumb.png").at(230, kButtonRowY), kOffTop,
                 SubScreen::kSettings);

  logDebug("timeee = {}", dayOfMonth());
  // While isFirstInstall is set, turnDay() is not even called, so the day's turn is not used up by
  // such a visit.
  if (!isFirstInstall && turnDay("ChangeDailyReward")) {
    openDailyReward();
  } else {
    scheduleMainView();
  }
}

void HospitalSelectionScreen::addCards() {
  Sprite* stars = mainLayer_->add(sprite("HS_StarDisplay.png").at(571, 560));
  stars->add(sprite("HS_Star.png").at(30, 30));
  stars->add(label(std::to_string(starTotal()), {.size = 50, .box = {62, 45}}).at(95, 29));

  for (const HospitalOffer& offer : kHospitalOffers) {
    // The centres stand 360 apart: 206, 566 and 926.
    cards_.push_back(mainLayer_->add(make<HospitalCard>(offer).at(206 + 360 * offer.index, 322)));
  }

  bubble_ = mainLayer_->add(sprite("HS_InstructionPopup.png").anchored(0.15, 0.1).scaled(0));
  // As much of the bubble's body as clears its round corners: the longest hint takes four lines.
  bubbleText_ = bubble_->add(label("", {.size = 20, .box = kBubbleTextBox, .outline = {kBlack, 1}})
                                 .at(bubble_->centre() + Vec2{0, 10}));
}

void HospitalSelectionScreen::openDailyReward() {
  // Keeps the check in the constructor from opening the reward again for as long as the flag stays
  // set.
  isFirstInstall = true;
  // Tops energy up to 100: 30 gains 70, while 120 stays as it is. That is more than the clock
  // refills to, so the clock is stopped below.
  if (getTools() < kDailyEnergy) INCTools(kDailyEnergy - getTools());
  topPanel().showBalance(Currency::kEnergy);
  topPanel().clock().stopIfOverfull();

  // The lock lasts as long as the wait, so that no tap can start something else before the reward
  // covers the screen.
  lockTaps(kDailyRewardWait);
  run(after(kDailyRewardWait, [this] { showOverlay(make<DailyReward>().z(10001).tagged(999)); }));
}

void HospitalSelectionScreen::ExitCurrentScreen() {
  // Moving counts as well as shown, because an opening that is still in its first delay may not
  // show yet. Closing without a callback also drops a pending return to the main view.
  if (earlyUnlock_->isShown() || earlyUnlock_->isMoving()) earlyUnlock_->close();
  MenuScreen::ExitCurrentScreen();
}

int HospitalSelectionScreen::tagOf(SubScreen id) const {
  // clang-format off
  switch (id) {
    case SubScreen::kShop:     return 202020;
    case SubScreen::kSettings: return 303030;
    case SubScreen::kLanguage: return 404040;
    default:                   return kNoTag;
  }
  // clang-format on
}

bool HospitalSelectionScreen::onTouchesBegan(Vec2 point) {
  if (isLocked() || mainLayer_->isBusy() || earlyUnlock_->isMoving()) return true;
  if (earlyUnlock_->isShown()) {
    tapEarlyUnlock(point);
  } else if (backButton_->isHit(point)) {
    leaveByButton(backButton_);
  } else if (!tapPopupButton(point)) {
    for (HospitalCard* card : cards_) {
      if (card->isHit(point)) tapCard(card, point);
    }
  }
  return true;
}

void HospitalSelectionScreen::tapCard(HospitalCard* card, Vec2 point) {
  if (card->isOpen()) {
    // Set before leaving, because the level map reads it while it is being built. Clearing
    // isReplayLevel makes the map start on its main view instead of the power-ups.
    Running_View = card->offer().hospital();
    isReplayLevel = false;
    celebrateChoice(*this, card);
    leaveTo(SceneId::kLevelMap, kPressSeconds);
  } else if (card->priceBox()->isHit(point)) {
    afterPress(card->priceBox(), [this, card] { ShowEarlyUnlock(card); });
  } else {
    background_->run(delay(kPressSeconds));
    ShowIntruction(*card);
  }
}

void HospitalSelectionScreen::ShowIntruction(const HospitalCard& card) {
  const HospitalOffer& offer = card.offer();
  // A hint may still be up from an earlier tap; without this its own shrinking would close the new
  // one too early.
  bubble_->stopAllActions();
  bubble_->setScale(0);
  // Either place is about 50 to the left of the card's centre: 876 for the card at 926, 515 for
  // the one at 566. The first hospital is open from the start and needs no hint.
  bubble_->setPosition({offer.hospital() == kSurgery ? 876 : 515, 384});
  bubbleText_->setText(MultiLanguage(
      fmt::format("You Must Have To Collect  {} Star From The Previous Level To Unlock This Level",
                  offer.starsNeeded)));
  bubble_->run(sequence(backOut(scaleTo(0.3, 1)), delay(3), backIn(scaleTo(0.3, 0))));
}

void HospitalSelectionScreen::afterPress(Node* button, Callback step) {
  pressButton(button);
  lockTaps(kPressSeconds);
  run(after(kPressSeconds, std::move(step)));
}

void HospitalSelectionScreen::ShowEarlyUnlock(HospitalCard* card) {
  // Must be set before the board opens, since a tap on the price reads it.
  offered_ = card;
  hideMainView();
  earlyUnlock_->open(card->offer());
}

void HospitalSelectionScreen::HideEarlyUnlock() {
  earlyUnlock_->close([this] { returnToMainView(); });
}

void HospitalSelectionScreen::tapEarlyUnlock(Vec2 point) {
  if (earlyUnlock_->closeButton()->isHit(point)) {
    afterPress(earlyUnlock_->closeButton(), [this] { HideEarlyUnlock(); });
  } else if (earlyUnlock_->priceBox()->isHit(point)) {
    afterPress(earlyUnlock_->priceBox(), [this] { buyOfferedHospital(); });
  }
}

void HospitalSelectionScreen::buyOfferedHospital() {
  // With too few diamonds the board stays open under the message, so the player can come back to
  // the offer.
  if (getDiamond() < offered_->offer().diamondPrice) {
    showOverlay(make<InsufficientGems>(Currency::kDiamonds));
    return;
  }
  HideEarlyUnlock();
  lockTaps(kUnlockWait);
  // Nothing is charged until this step, where payment, stored purchase and the card's new look
  // come together. The card is captured now, so the step does not depend on `offered_` later. The
  // payment has to come before unlock(), which removes the price box whose position it uses.
  run(after(kUnlockWait, [this, card = offered_] {
    topPanel().AddDiamondToPanel(-card->offer().diamondPrice,
                                 toLocal(card->priceBox()->screenBox().centre()));
    card->offer().markPurchased();
    card->unlock();
    UnlockEffect(card);
  }));
}

void HospitalSelectionScreen::UnlockEffect(HospitalCard* card) {
  audio().playEffect("card match particle.mp3");
  const auto sparkle = [card] {
    card->add(particles("ToolUpgradeParticle2.plist").at(card->centre()));
  };
  // The card's position is in the main layer's coordinates, so the flash lands on the card once
  // that layer is back in place, which is what kUnlockWait allows for. The sparkle starts after
  // 0.2 + 0.1 + 0.5 = 0.8 seconds, when the flash has faded out.
  add(sprite("UnlockEffect.png").at(card->position()).z(5000).opacity(0))
      ->run(sequence(fadeIn(0.2), delay(0.1), together(scaleTo(0.5, 7), fadeOut(0.5)),
                     call(sparkle), delay(1), removeSelf()));
}

}  // namespace wardrun
