// One box of the surprise gift: closed, then bursting open to show its prize, then empty and grey.
#pragma once

#include "engine/Sprite.h"
#include "menus/Currency.h"

namespace wardrun {

class GiftBox : public Sprite {
 public:
  GiftBox(Vec2 place, Currency currency, int amount);

  bool isOpened() const { return opened_; }
  // The frames' canvas is far larger than the box, and overlaps its neighbours'.
  bool isTapped(Vec2 point) const { return tapArea_->isHit(point); }
  const Node& prize() const { return *prize_; }

  // Comes to the middle of the screen and bursts open; `opened` runs as the prize starts to rise.
  void open(Callback opened);
  // Pays the prize and goes back to its place; `returning` runs as it sets off.
  void collect(Callback returning);
  // Shows, where it stands, what it would have paid.
  void revealMissed();

 private:
  void showOpen();
  void raisePrize(double wait);
  void goBackEmpty();

  Vec2 place_;
  Currency currency_;
  int amount_;
  bool opened_ = false;
  Sprite* tapArea_;
  Sprite* rays_;
  Sprite* front_;
  Sprite* inside_;
  Sprite* lid_;
  Sprite* prize_;
  Sprite* prizeRays_;
  Weak<Node> frames_;  // of the opening, until it is over
};

}  // namespace wardrun
