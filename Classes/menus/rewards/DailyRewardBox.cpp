/*
 * Draws the day's prizes and animates the box that holds one. A box changes between two pictures
 * while a plate with the amount swings out or folds away, and its index delays this so that the
 * boxes move in a wave. Opening and closing both begin by stopping the plate's actions, so either
 * can cut the other short.
 */
#include "menus/rewards/DailyRewardBox.h"

#include <algorithm>

#include "engine/Actions.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "menus/rewards/Rewards.h"

namespace wardrun {
namespace {

struct PrizeKind {
  // Both ends can be drawn.
  int least;
  int most;
  std::string_view icon;
  std::string_view symbol;
};

// clang-format off
constexpr PrizeKind kKinds[kCurrencyCount] = {
    {50, 300, "DailyRewardCoin.png",    "TopPanelBTNSymbol1.png"},
    {5,  15,  "DailyRewardDiamond.png", "TopPanelBTNSymbol2.png"},
    {10, 30,  "DailyRewardEnergy.png",  "TopPanelBTNSymbol3.png"},
};
// clang-format on

constexpr int kPrizesOfAKind = 3;
constexpr float kFoldedAngle = -50;
constexpr char kClosedPicture[] = "DailyRewardBoxClose.png";
constexpr char kOpenPicture[] = "DailyRewardBoxOpen.png";
constexpr LabelStyle kAmountStyle{
    .size = 50, .color = DailyRewardBox::kPlateInk, .box = {50, 30}, .outline = {kBlack, 2}};

// Scales and turns in the same 0.3 seconds, for the way out and the way back.
ActionPtr swingTo(float scale, float degrees) {
  return backOut(together(scaleTo(0.3, scale), rotateTo(0.3, degrees)));
}

}  // namespace

std::vector<DailyPrize> getRandomValueForItems() {
  std::vector<DailyPrize> prizes;
  for (const Currency currency : kCurrencies) {
    const PrizeKind& kind = kKinds[indexOf(currency)];
    for (int drawn = 0; drawn < kPrizesOfAKind;) {
      const int amount = kind.least + randomBelow(kind.most - kind.least + 1);
      // A repeated amount is drawn again without counting, and amounts are compared across
      // currencies: if a diamond prize is 12, energy cannot be 12 as well. Each range must hold
      // more values than can be taken, or the loop would not end; diamonds have 11 for three
      // prizes.
      if (std::ranges::count(prizes, amount, &DailyPrize::amount) > 0) continue;
      logDebug("RandomValueForItems : {}", amount);
      prizes.push_back({currency, amount});
      ++drawn;
    }
  }
  return prizes;
}

DailyRewardBox::DailyRewardBox(int index, DailyPrize prize)
    : Sprite(kClosedPicture),
      turnWait_((index + 1) / 15.0),
      prize_(prize),
      icon_(add(sprite(kKinds[indexOf(prize.currency)].icon).at(49, 43).hidden().expected())),
      plate_(add(sprite("DailyRewardValueBox.png").anchored(0.1, 0.5).at(46, 21).scaled(0))) {
  // So that the open box's picture is ready before the box opens.
  add(sprite(kOpenPicture).at(centre()).z(-1).hidden().expected());
  plate_->add(sprite(kKinds[indexOf(prize.currency)].symbol).at(21, 18));
  plate_->add(label(std::to_string(prize.amount), kAmountStyle).at(73, 19));
}

// Puts the plate back to its folded state first, so that a box that is already open, or still
// closing, plays the whole opening again.
void DailyRewardBox::open(Callback opened, Callback shown) {
  plate_->stopAllActions();
  plate_->setRotation(kFoldedAngle);
  plate_->setScale(0);
  plate_->setVisible(true);
  plate_->run(sequence(after(turnWait_, [this] { setOpen(true); }), call(std::move(opened)),
                       swingTo(1, 0), call(std::move(shown))));
}

void DailyRewardBox::close() {
  // Callbacks of an opening that has not finished are dropped with it.
  plate_->stopAllActions();
  // The plate folds in before the lid goes on, the reverse of opening.
  plate_->run(sequence(delay(turnWait_), swingTo(0, kFoldedAngle), call([this] { setOpen(false); }),
                       hide()));
}

void DailyRewardBox::setOpen(bool open) {
  setPicture(open ? kOpenPicture : kClosedPicture);
  icon_->setVisible(open);
}

void DailyRewardBox::pay() const {
  payReward(*this, prize_.currency, prize_.amount);
}

}  // namespace wardrun
