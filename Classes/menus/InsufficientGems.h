// Tells the player that a currency is short, and offers the way to its tab of the shop. Whoever
// could not be paid adds it to itself: `add(make<InsufficientGems>(Currency::kCoins))`.
#pragma once

#include "frame/Popup.h"
#include "menus/Currency.h"

namespace wardrun {

class InsufficientGems : public Popup {
 public:
  explicit InsufficientGems(Currency lacking);

 private:
  bool onTouchesBegan(Vec2 point) override;
  void Create_PlayArea_With(Currency lacking);
  void goToShop();

  Currency shopTab_;
  Sprite* closeButton_;
  Sprite* storeButton_ = nullptr;
};

}  // namespace wardrun
