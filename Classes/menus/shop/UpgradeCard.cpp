/*
 * Draws the card of one station type and redraws it from the stored level. The constructor builds
 * every piece once and leaves blank what depends on the level; refresh() fills that in, then and
 * after each purchase. The offer and the "Fully Upgraded" text share the lower part, and just one
 * of them shows. shake() and celebrate() only animate: they lower the card's opacity until they
 * end, and UpgradePopup takes no tap on a card in that state.
 */
#include "menus/shop/UpgradeCard.h"

#include <fmt/core.h>

#include "frame/CustomActions.h"
#include "frame/Progress.h"
#include "frame/Screen.h"
#include "frame/Translation.h"

namespace wardrun {
namespace {

constexpr float kLargest = 60;
constexpr Color kInk{120, 15, 16};
constexpr Color kTooDear{255, 0, 0};
// Low enough that tall Chinese and Korean letters keep clear of the picture's frame above.
constexpr LabelStyle kName{
    .size = kLargest, .color = kInk, .box = {200, 44}, .outline = {kWhite, 1}};
constexpr float kNameBelowMiddle = 42;
constexpr LabelStyle kPrice{.size = kLargest, .box = {100, 50}, .outline = {kBlack, 1}};

constexpr LabelStyle benefitStyle(Size box) {
  return {.size = kLargest,
          .color = kInk,
          .box = box,
          .align = Align::kLeft,
          .verticalAlign = VerticalAlign::kTop};
}

constexpr LabelStyle goodNewsStyle(Size box) {
  return {.size = kLargest, .color = {0, 255, 0}, .box = box, .outline = {kBlack, 2}};
}

}  // namespace

UpgradeCard::UpgradeCard(const Upgrade& upgrade)
    : Sprite("ToolUpgradePopUp.png"), upgrade_(upgrade) {
  const float x = centre().x + 10;
  const float y = centre().y;
  add(sprite("UpgradeRays.png").at(x, y + 60))->run(forever(rotateBy(1, 10)));
  station_ = add(sprite().at(x, y + 60).scaled(upgrade.pictureScale));
  add(label(MultiLanguage(upgrade.name), kName).at(x, y - kNameBelowMiddle));
  // Must exist before addBenefit() runs, which hangs its labels on it.
  offer_ = add(make<Node>());
  benefits_ = {addBenefit(y - 80), addBenefit(y - 110)};
  maxed_ = add(label(MultiLanguage("Fully Upgraded"), goodNewsStyle({200, 50})).at(x, y - 90));
  dots_ = {add(sprite().at(x - 20, 70)), add(sprite().at(x + 20, 70))};
  // Under the level dots, which it would half hide.
  Sprite* coins = offer_->add(sprite("MS_PanelCoin.png").at(x, 35));
  price_ = coins->add(label("", kPrice).at(coins->centre() + Vec2{25, 0}));
  stamp_ = add(label(MultiLanguage("Upgraded"), goodNewsStyle({200, 80}))
                   .at(x + 5, size().height - 60)
                   .z(10)
                   .scaled(0)
                   .hidden());
  refresh();
}

Label* UpgradeCard::addBenefit(float y) {
  offer_->add(label("-", benefitStyle({10, 30})).anchored(0, 0.5).at(50, y + 5));
  return offer_->add(label("", benefitStyle({200, 25})).anchored(0, 0.5).at(65, y));
}

std::array<const char*, 2> UpgradeCard::benefits() const {
  if (upgrade_.level() > 1) return {"Get A New Design", "Customer's Patience Increase"};
  // The waiting chair is known by its address as the first row of the table, so the card must
  // refer to that row itself; a copy of it would not match.
  const bool isWaitingChair = &upgrade_ == upgrades().data();
  return {"Customer's Patience Increase",
          isWaitingChair ? "Comfort Level Increase" : "Get More Coins"};
}

void UpgradeCard::refresh() {
  const bool maxed = upgrade_.isMaxed();
  station_->setPicture(fmt::format("{}{}.png", upgrade_.pictureStem, maxed ? 2 : 1));
  offer_->setVisible(!maxed);
  maxed_->setVisible(maxed);
  for (int i = 0; i < 2; ++i) {
    benefits_[i]->setText(MultiLanguage(benefits()[i]));
    // At level 1 neither dot gets the second picture, at level 2 the first dot does, and at level
    // 3 both do.
    dots_[i]->setPicture(i + 1 < upgrade_.level() ? "ToolUpgrade_DotCount_2.png"
                                                  : "ToolUpgrade_DotCount_1.png");
  }
  price_->setText(std::to_string(upgrade_.price()));
  // Coins equal to the price are enough, in line with the test in UpgradePopup::buy().
  price_->setTextColor(getCoin() < upgrade_.price() ? kTooDear : kWhite);
}

void UpgradeCard::shake() {
  setOpacity(kMarked);
  // Each move to the left is undone by one to the right, so the card ends where it stood. The fade
  // comes last because full opacity lets taps in again, here after 0.3 seconds.
  run(sequence(repeat(2, moveBy(0.05, {-5, 0}), moveBy(0.05, {5, 0})), fadeIn(0.1)));
}

void UpgradeCard::celebrate() {
  setOpacity(kMarked);
  TapEffect(this);
  add(sprite("ParticleSprite.png").at(centre()).z(100))
      ->run(sequence(together(scaleTo(0.5, 1.5), fadeOut(0.7)), removeSelf()));

  // The stamp plays for 1.3 seconds but the card takes taps again after 1.1, so a quick second
  // purchase can find it still moving. It is stopped and put back to its start first.
  stamp_->stopAllActions();
  stamp_->setScale(3);
  stamp_->setOpacity(0);
  stamp_->setVisible(false);
  stamp_->run(sequence(delay(0.5), show(), together(scaleTo(0.3, 1), fadeIn(0.3)), delay(0.5),
                       scaleTo(0, 0), fadeOut(0)));

  run(sequence(delay(0.8), repeat(2, rotateTo(0.05, 1), rotateTo(0.05, -1)), rotateTo(0, 0),
               fadeIn(0.1)));
}

}  // namespace wardrun
