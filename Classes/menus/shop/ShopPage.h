// One tab of the shop with its page, which offers some of a currency for watching a video.
#pragma once

#include "engine/Label.h"
#include "engine/Sprite.h"
#include "menus/Currency.h"

namespace wardrun {

class ShopPage {
 public:
  // Lays the tab and its page out on `content`, closed.
  ShopPage(Node& content, Currency currency);

  Currency currency() const { return currency_; }
  int amount() const;
  // How long the shop takes no taps after this page's video was asked for.
  double videoLockSeconds() const;
  // On screen, where the reward flies from.
  Vec2 prizePosition() const { return item_->toScreen(prize_->position()); }
  Sprite* item() const { return item_; }

  bool isOpen() const;
  void setOpen(bool open);
  void bounce();
  bool isTabHit(Vec2 point) const { return tab_->isHit(point) || icon_->isHit(point); }

  bool isVideoEnabled() const { return item_->color() == kWhite; }
  void setVideoEnabled(bool enabled);

 private:
  void addVideoItem();

  Currency currency_;
  Sprite* tab_;
  Sprite* icon_;
  Label* caption_;
  Layer* page_;
  Sprite* item_ = nullptr;
  Sprite* prize_ = nullptr;
};

}  // namespace wardrun
