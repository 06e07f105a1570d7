/*
 * Shows a message and a store button for the currency that is short. The currency picks a row of
 * texts and pictures when the popup is built, and is kept as the shop tab to open later. A tap
 * either closes the popup or starts goToShop(), which animates it away, asks the surrounding menu
 * screen for the shop and then removes the popup.
 */
#include "menus/InsufficientGems.h"

#include "engine/Label.h"
#include "frame/CustomActions.h"
#include "frame/Sounds.h"
#include "frame/Translation.h"
#include "menus/MenuScreen.h"

namespace wardrun {
namespace {

struct Variant {
  std::string_view board;
  std::string_view storeButton;
  std::string_view title;
  std::string_view message;
};

// One row a currency, in the order of the enumerators, because indexOf() picks the row.
constexpr Variant kVariants[] = {
    {"IG_popup_Coin.png", "IG_StoreBtn_Coin.png", "Insufficient Coins",
     "Sorry!! You Don't Have Enough Coin To Continue Purchase."},
    {"IG_popup_Diamond.png", "IG_StoreBtn_Diamond.png", "Insufficient Diamond",
     "Sorry!! You Don't Have Enough Diamond To Continue Purchase."},
    {"IG_popup_Tool.png", "IG_StoreBtn_Tool.png", "Insufficient Energy",
     "Sorry!! You Don't Have Enough Energy To Continue Purchase."},
};

// High enough to lie over what its opener has already put up, such as the early unlock board at
// 10.
constexpr int kOverItsOpener = 10000;
constexpr Color kInk{123, 12, 16};

}  // namespace

InsufficientGems::InsufficientGems(Currency lacking)
    : Popup("Fennimart  : InsufficientGems"),
      shopTab_(lacking),
      closeButton_(addCloseButton({855, 490})) {
  setZ(kOverItsOpener);
  Create_PlayArea_With(lacking);
  // Last, once the content that it brings in is complete.
  open();
}

void InsufficientGems::Create_PlayArea_With(Currency lacking) {
  const Variant& variant = kVariants[indexOf(lacking)];
  content_->add(sprite(variant.board).at(kWindowCentre));
  storeButton_ = content_->add(sprite(variant.storeButton).at(kWindowCentre.x, 186));
  storeButton_->add(label(MultiLanguage("Store"), {.size = 40, .box = {139, 50}}).at(148, 38));
  content_->add(label(MultiLanguage(variant.title),
                      {.size = 40, .color = kInk, .box = {363, 56}, .outline = {kWhite, 2}})
                    .at(571, 455));
  content_->add(label(MultiLanguage(variant.message), {.size = 40, .color = kInk, .box = {450, 78}})
                    .at(569, 304));
}

bool InsufficientGems::onTouchesBegan(Vec2 point) {
  // While locked, the tap is still reported as taken, as is one that misses both buttons.
  if (isLocked()) return true;
  if (closeButton_->isHit(point)) {
    pressButton(closeButton_);
    close();
  } else if (storeButton_->isHit(point)) {
    goToShop();
  }
  return true;
}

void InsufficientGems::goToShop() {
  ButtonSound();
  TapEffect(storeButton_);
  Touch_Method(1.1);
  backdrop_->run(fadeOut(0.45));
  // The removal has to stay the last step: the search for the menu screen goes up through the
  // parents, and both it and `shopTab_` need the popup to be still in place. If no menu screen is
  // found above it, the popup just goes away.
  content_->run(sequence(delay(0.4), shrinkOut(), after(0.1, [this] {
                           if (auto* screen = ancestor<MenuScreen>()) {
                             screen->EnterMainShopPopup(shopTab_);
                           }
                           removeFromParent();
                         })));
}

}  // namespace wardrun
