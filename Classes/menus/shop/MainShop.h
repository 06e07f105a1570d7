// The shop: a tab a currency, each paying for a watched video. After any video all three rest for
// three minutes of wall clock, whether or not the shop stays open.
#pragma once

#include <vector>

#include "frame/Popup.h"
#include "menus/shop/ShopPage.h"

namespace wardrun {

class Countdown;

class MainShop : public Popup {
 public:
  explicit MainShop(Currency tab);

 private:
  bool onTouchesBegan(Vec2 point) override;
  void update(float seconds) override;

  void WhichShopOpen(Currency tab);
  void showPage(Currency tab);
  void tapVideo(ShopPage& page);
  void payVideo();
  void leave();

  void startCooldown();
  void resumeCooldown();
  void setCoolingDown(bool cooling);

  Sprite* closeButton_;
  Countdown* countdown_;
  std::vector<ShopPage> pages_;
  int foregroundReturns_;
};

}  // namespace wardrun
