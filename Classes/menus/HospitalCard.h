// A hospital on the selection screen: open, with the stars won in it, or locked, with the stars
// that it needs and the price of opening it early.
#pragma once

#include "engine/Sprite.h"
#include "menus/HospitalOffer.h"

namespace wardrun {

class HospitalCard : public Sprite {
 public:
  explicit HospitalCard(const HospitalOffer& offer);

  const HospitalOffer& offer() const { return offer_; }
  bool isOpen() const { return priceBox_ == nullptr; }
  // Null once the card is open.
  Sprite* priceBox() const { return priceBox_; }
  // Takes the lock and the price off.
  void unlock();

 private:
  void addLock();

  const HospitalOffer& offer_;
  Sprite* priceBox_ = nullptr;
  Sprite* lockLine_ = nullptr;
};

// The button that shows a price in diamonds.
Build<Sprite> diamondPriceBox(int price);

}  // namespace wardrun
