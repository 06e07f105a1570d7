/*
 * Builds a card's nodes once and leaves what changes to `refresh`, which derives the badge, the
 * button and its label from lock, stock and selection. `restock` and `setSelected` change the
 * state and then call it. Whatever else alters the stored count of this power must be followed by
 * a refresh, or the card shows an old number.
 */
#include "menus/PowerUpCard.h"

#include <fmt/core.h>

#include <algorithm>

#include "frame/Palette.h"
#include "frame/Translation.h"

namespace wardrun {
namespace {

struct Face {
  std::string_view picture;
  const char* text;
};

// In the order of the power-ups' ids, from 1.
// clang-format off
constexpr Face kFaces[kPowerUpCount] = {
    {"MoreCustomer.png",           "Get More Customers"},
    {"ServeCustomerDirectly.png",  "Serve Customer Directly"},
    {"SpeedUpBarberWommen.png",    "Speed Up The Doctor"},
    {"ExtraTip.png",               "Extra Tips"},
    {"CompleteRunningProcess.png", "Complete Running Process"},
    {"Powerup_Popup_Clock.png",    "Get Extra Time"},
    {"CharPopup_Coin.png",         "Get Your Coins Doubled"},
};
// clang-format on

constexpr float kWindowHeight = 126;
constexpr float kVideoLabelWidth = 94;
constexpr Vec2 kVideoLabelPlace{91, 26};
constexpr Vec2 kLabelPlace{72, 26};

}  // namespace

PowerUpCard::PowerUpCard(int slot, PowerUpId power)
    : Sprite("powerup_Popup.png"),
      slot_(slot),
      power_(power),
      unlockLevel_(getPowerUpUnlockLevel(Running_View, slot)) {
  // The lock goes by slot, not by power, and a locked card does not tell which power it holds.
  if (isLocked()) {
    addFace("lock.png", fmt::format("{} {}", MultiLanguage("Unlock At Level"), unlockLevel_));
  } else {
    // Ids count from 1, so power 1 takes the first face.
    addFace(kFaces[power - 1].picture, kFaces[power - 1].text);
  }
  button_ = add(sprite().at(centre().x, 17));
  buttonIcon_ = button_->add(
      sprite(isPaidByVideo() ? "powerup_watchadicon.png" : "powerup_Diamondicon.png").at(25, 27));
  // "WATCH AD" takes the room from the icon to the button's round end, on one line; a rust outline
  // would melt into the orange face at that size.
  const float labelWidth = isPaidByVideo() ? kVideoLabelWidth : 85;
  buttonLabel_ =
      button_->add(label("", {.size = 50, .box = {labelWidth, 40}, .outline = {kDarkRed, 2}}));
  badge_ = add(sprite("powerup_CountBG.png").at(212, 310));
  count_ = badge_->add(
      label("", {.size = 50, .box = {50, 50}, .outline = {kBlack, 2}}).at(badge_->centre()));
  // Must come last: it fills in the empty labels and the button's picture, and needs all the nodes
  // above.
  refresh();
}

// Pictures are scaled by their height to stand 126 high, so one of 252 gets a scale of 0.5.
void PowerUpCard::addFace(std::string_view picture, const std::string& text) {
  Sprite* icon = add(sprite(picture).at(centre().x, 235));
  // The coins are a smaller picture, which the floors use too.
  icon->setScale(kWindowHeight / icon->size().height);
  add(label(text, {.size = 50, .color = kRust, .box = {200, 130}, .outline = {kWhite, 2}})
          .at(centre().x, 110));
}

void PowerUpCard::restock() {
  // A negative count is taken as none: -1 becomes 1, while 2 becomes 3.
  setPowerCount(power_, std::max(getPowerCount(power_), 0) + 1);
  refresh();
}

void PowerUpCard::setSelected(bool selected) {
  // The opacity carries the selection, so it has to be set before `refresh` asks `isSelected()`.
  setOpacity(selected ? kMarked : kOpaque);
  badge_->setOpacity(opacity());
  refresh();
}

void PowerUpCard::refresh() {
  const bool inStock = isInStock();
  badge_->setVisible(inStock && !isLocked());
  // The "X" makes the badge the button that puts the card back.
  count_->setText(isSelected() ? "X" : std::to_string(getPowerCount(power_)));

  // A locked card shows neither badge nor button, a selected one just the badge.
  button_->setVisible(!isLocked() && !isSelected());
  button_->setPicture(inStock ? "powerup_PopupBTNUse.png" : "powerup_PopupBTN.png");
  buttonIcon_->setVisible(!inStock);
  const std::string price = isPaidByVideo() ? "WATCH AD" : std::to_string(kPowerUpDiamondPrice);
  buttonLabel_->setText(inStock ? "USE" : price);
  // Only "WATCH AD" needs the place further right. Once in stock, a video card reads "USE" without
  // an icon and goes back to the usual place.
  buttonLabel_->setPosition(isPaidByVideo() && !inStock ? kVideoLabelPlace : kLabelPlace);
}

}  // namespace wardrun
