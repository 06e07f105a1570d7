// The level map's upgrade screen: a card for each unlocked station type, three to a page.
#pragma once

#include <vector>

#include "frame/Screen.h"
#include "menus/Pager.h"
#include "menus/shop/UpgradeCard.h"

namespace wardrun {

class UpgradePopup : public Screen {
 public:
  UpgradePopup();

 private:
  void createPlayArea();
  void EntryEffect();
  bool onTouchesBegan(Vec2 point) override;
  void leave();
  void buy(UpgradeCard& card);

  Sprite* closeButton_;
  Sprite* nextArrow_;
  Sprite* previousArrow_;
  Layer* container_;
  std::vector<UpgradeCard*> cards_;
  Pager pager_;
};

}  // namespace wardrun
