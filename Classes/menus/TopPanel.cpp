/*
 * Pays and charges the balances at once and lets the labels follow. A label shows the balance less
 * what its counter holds in flight; AddToPanel changes both by the same amount, so the number
 * stands still until the last icon lands, while DecToPanel runs it down over half a second. A tap
 * on a counter schedules the shop and holds off further taps for a while.
 */
#include "menus/TopPanel.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/Particles.h"
#include "frame/CustomActions.h"
#include "frame/FlyingReward.h"
#include "menus/EnergyClock.h"
#include "menus/MenuScreen.h"

namespace wardrun {
namespace {

// Looked up by indexOf(currency), so the rows of kEffects must keep the order of the currencies.
struct CounterEffects {
  std::string_view icon;
  Vec2 landing;
  std::string_view debitParticles;
  Vec2 debitAt;
};

// clang-format off
constexpr CounterEffects kEffects[] = {
    {kCoinPicture,             {377, 617}, "topPanelCoinDecParticle.plist",    {377, 617}},
    {"TopPanelBTNSymbol2.png", {525, 612}, "topPanelDiamondDecParticle.plist", {525, 620}},
    {"TopPanelBTNSymbol3.png", {657, 618}, "topPanelStoreDecParticle.plist",   {657, 620}},
};
// clang-format on

constexpr LabelStyle kBalanceStyle{
    .font = Font::kComic, .size = 45, .box = {70, 30}, .outline = {kBlack, 1}};
constexpr int kAbovePopups = 100;
// Beside the panel's right end rather than under the energy counter, where the popups' tabs,
// ribbons and title plates reach up and the plate, drawn above them, hid their rims.
constexpr Vec2 kClockPlace{858, 616};
constexpr char kOpenShop[] = "openShop";

}  // namespace

TopPanel::TopPanel()
    : Screen("wardrun : TopPanel", Touches::kShared),
      background_(add(
          sprite("TopPanelBG.png").anchored(0.5, 1).at(kWindowCentre.x, kWindowSize.height + 5))),
      clock_(add(make<EnergyClock>(*this).at(kClockPlace))) {
  setLockNode(background_);
  addCounter(Currency::kCoins, 88);
  addCounter(Currency::kDiamonds, background_->centre().x + 15);
  addCounter(Currency::kEnergy, 365);
  // The clock was handed this panel before the counters had labels, so it is started only now that
  // showBalance has something to write to.
  clock_->TimerStart();
}

void TopPanel::addCounter(Currency currency, float x) {
  Counter& counter = counters_[indexOf(currency)];
  counter.button = background_->add(sprite("TopPanelBTN.png").at(x, 31));
  counter.button->add(
      sprite(fmt::format("TopPanelBTNSymbol{}.png", indexOf(currency) + 1)).at(-7, 13));
  counter.label = counter.button->add(label("", kBalanceStyle).at(41, 15));
  showBalance(currency);
}

void TopPanel::AddToPanel(Currency currency, int amount, Vec2 from) {
  addToBalance(currency, amount);
  if (currency == Currency::kEnergy) clock_->stopIfOverfull();

  const int index = indexOf(currency);
  // A gain of 20 on 100 makes the balance 120 with 20 in flight, so 100 stays shown; a payment of
  // 30 gives 70 and -30, which is 100 again.
  counters_[index].inFlight += amount;
  flyReward(*this, {.picture = kEffects[index].icon,
                    .from = from,
                    .to = kEffects[index].landing,
                    .globalZ = kAbovePopups,
                    .onLastLanding = [this, currency, amount] {
                      counters_[indexOf(currency)].inFlight -= amount;
                      showBalance(currency);
                    }});
}

void TopPanel::DecToPanel(Currency currency, int amount) {
  const int index = indexOf(currency);
  add(particles(kEffects[index].debitParticles).at(kEffects[index].debitAt).z(10));
  const int before = landedBalance(currency);
  addToBalance(currency, -amount);
  // An earlier count still running would go on writing its own numbers over this one.
  counters_[index].label->stopAllActions();
  counters_[index].label->run(countFromTo(0.5, before, landedBalance(currency)));
}

void TopPanel::showBalance(Currency currency) {
  Label* counter = counters_[indexOf(currency)].label;
  counter->stopAllActions();
  counter->setText(std::to_string(landedBalance(currency)));
}

// What is still in the air can be spent already, hence the floor.
int TopPanel::landedBalance(Currency currency) const {
  // With 100 shown and 50 in the air, spending 120 leaves 30 - 50 = -20, shown as 0; the landing
  // then brings the label to 30.
  return std::max(0, balance(currency) - counters_[indexOf(currency)].inFlight);
}

void TopPanel::DisableTouchForTime(double seconds) {
  unschedule(kOpenShop);
  background_->run(delay(seconds));
}

bool TopPanel::onTouchesBegan(Vec2 point) {
  if (isLocked()) return true;
  for (const Currency currency : kCurrencies) {
    Sprite* button = counters_[indexOf(currency)].button;
    if (!hitsIdle(button, point)) continue;
    pressButton(button);
    // Must come before scheduleOnce, since it unschedules kOpenShop and would drop the very tap
    // being handled.
    DisableTouchForTime(3);
    scheduleOnce(kOpenShop, 0.1,
                 [this, currency] { ancestor<MenuScreen>()->EnterMainShopPopup(currency); });
    break;
  }
  return true;
}

}  // namespace wardrun
