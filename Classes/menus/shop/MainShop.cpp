/*
 * Runs the shop's tabs, the video offers and the cooldown they share. A tap on the open page's
 * item asks for a video; once that pays, payVideo() hands out the prize and startCooldown()
 * disables the offers, stores the moment and starts the countdown. The flag and the start time in
 * the store outlive the popup, and resumeCooldown() works out the rest from them, in the
 * constructor and after a return to the foreground.
 */
#include "menus/shop/MainShop.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/Store.h"
#include "frame/CustomActions.h"
#include "frame/GameDelegate.h"
#include "frame/RewardedVideo.h"
#include "frame/Sounds.h"
#include "menus/Countdown.h"
#include "menus/MenuScreen.h"
#include "menus/SavedMoment.h"
#include "menus/TopPanel.h"

namespace wardrun {
namespace {

constexpr char kVideoFlag[] = "Item2";
constexpr char kCoolingKey[] = "isClockRunningShop";
constexpr char kMinutesKey[] = "ShopGlobalSavedMin";
constexpr char kSecondsKey[] = "ShopGlobalSavedSec";
constexpr SavedMoment kCooldownStart{
    "ShopGlobalTimerSavedYear", "ShopGlobalTimerSavedMonth", "ShopGlobalTimerSavedMonthOfTheDay",
    "ShopGlobalTimerSavedHour", "ShopGlobalTimerSavedMin",   "ShopGlobalTimerSavedSec"};

}  // namespace

MainShop::MainShop(Currency tab)
    : Popup("Fennimart  : MainShop", Touches::kShared),
      closeButton_(addCloseButton({952, 520})),
      countdown_(
          content_->add(make<Countdown>([this] { setCoolingDown(false); }).at(629, 484).z(10))),
      foregroundReturns_(GameDelegate::foregroundReturns()) {
  // The pages come before resumeCooldown(), which greys them, and in an order that must match
  // indexOf(), by which WhichShopOpen() picks one.
  for (const Currency currency : kCurrencies) pages_.emplace_back(*content_, currency);
  if (store().getBool(kCoolingKey)) resumeCooldown();
  scheduleUpdate();
  springOpen();
  WhichShopOpen(tab);
}

void MainShop::WhichShopOpen(Currency tab) {
  backdrop_->run(delay(2));
  showPage(tab);
  pages_[indexOf(tab)].bounce();
}

void MainShop::showPage(Currency tab) {
  for (ShopPage& page : pages_) page.setOpen(page.currency() == tab);
}

bool MainShop::onTouchesBegan(Vec2 point) {
  if (isLocked()) return true;
  if (closeButton_->isHit(point)) {
    leave();
    return true;
  }
  for (const ShopPage& page : pages_) {
    // The open page is passed over, so a tap on its own tab changes nothing.
    if (page.isOpen() || !page.isTabHit(point)) continue;
    Sound_TapSound();
    Touch_Method(0.1);
    showPage(page.currency());
    return true;
  }
  // Closed pages lie far outside the window, so in practice only the open page's item can be hit.
  for (ShopPage& page : pages_) {
    if (hitsIdle(page.item(), point)) tapVideo(page);
  }
  return true;
}

// The countdown stood still in the background, while the wall clock went on.
void MainShop::update(float /*seconds*/) {
  if (foregroundReturns_ == GameDelegate::foregroundReturns()) return;
  foregroundReturns_ = GameDelegate::foregroundReturns();
  if (store().getBool(kCoolingKey)) resumeCooldown();
}

void MainShop::tapVideo(ShopPage& page) {
  if (!page.isVideoEnabled()) return refuseTap(page.item());
  ButtonSound();
  TapEffect(page.item());
  Touch_Method(page.videoLockSeconds());
  askForVideo(*this, kVideoFlag, [this] { payVideo(); });
}

void MainShop::payVideo() {
  // The prize is that of the page open when the video pays. The search finds one because
  // showPage() opens the chosen page as it closes the others.
  const ShopPage& page = *std::ranges::find_if(pages_, &ShopPage::isOpen);
  if (auto* screen = ancestor<MenuScreen>()) {
    screen->topPanel().AddToPanel(page.currency(), page.amount(), toLocal(page.prizePosition()));
  }
  startCooldown();
}

void MainShop::leave() {
  // Both clocks stop before the closing starts; goBack then saves the minutes and seconds at which
  // the countdown stood.
  unscheduleUpdate();
  countdown_->pause();
  pressButton(closeButton_);
  auto* screen = ancestor<MenuScreen>();
  if (screen) screen->topPanel().DisableTouchForTime(2);
  const auto goBack = [this, screen] {
    countdown_->save(kMinutesKey, kSecondsKey);
    if (screen) screen->EnterPreviousScreen();
  };
  close(goBack, CloseSound::kWhenGone);
}

void MainShop::startCooldown() {
  setCoolingDown(true);
  kCooldownStart.saveNow();
  countdown_->start();
}

void MainShop::resumeCooldown() {
  const int elapsed = kCooldownStart.secondsSince();
  logDebug("{} seconds since old time in the current timezone.", elapsed);
  logDebug("{} TotalSecRemainng", Countdown::load(kMinutesKey, kSecondsKey));
  // With a cycle of 180 seconds, 50 elapsed leave 130 to run, while 200 leave -20, which enables
  // the videos and stops the countdown. The saved minutes and seconds only go to the log above.
  const int remaining = Countdown::kCycleSeconds - elapsed;
  setCoolingDown(remaining >= 0);
  if (remaining < 0) return countdown_->stop();
  countdown_->start(remaining);
  countdown_->Timer();
}

// The stored flag and the look of the pages change together, since tapVideo() goes by the look and
// the next opening of the shop by the flag.
void MainShop::setCoolingDown(bool cooling) {
  store().setBool(kCoolingKey, cooling);
  for (ShopPage& page : pages_) page.setVideoEnabled(!cooling);
}

}  // namespace wardrun
