// The strip of coins, diamonds and energy at the top of the menu screens. The menus pay and charge
// through it: the store changes at the call, and only the counter waits for the show. A tap on a
// counter opens the shop.
#pragma once

#include <array>

#include "engine/Label.h"
#include "engine/Sprite.h"
#include "frame/Screen.h"
#include "menus/Currency.h"

namespace wardrun {

class EnergyClock;

class TopPanel : public Screen {
 public:
  TopPanel();

  // Three icons fly to the counter from a point in the panel's space, which is that of its screen.
  // A negative amount is a payment. Whoever pays checks the balance first.
  void AddToPanel(Currency currency, int amount, Vec2 from);
  void AddCoinToPanel(int amount, Vec2 from) { AddToPanel(Currency::kCoins, amount, from); }
  void AddDiamondToPanel(int amount, Vec2 from) { AddToPanel(Currency::kDiamonds, amount, from); }
  void AddStoreToPanel(int amount, Vec2 from) { AddToPanel(Currency::kEnergy, amount, from); }

  // The counter counts down.
  void DecToPanel(Currency currency, int amount);
  void DecCoinToPanel(int amount) { DecToPanel(Currency::kCoins, amount); }
  void DecStoreToPanel(int amount) { DecToPanel(Currency::kEnergy, amount); }

  // Brings a counter up to date with the store.
  void showBalance(Currency currency);
  // Also drops a tap that has not opened the shop yet.
  void DisableTouchForTime(double seconds);

  EnergyClock& clock() const { return *clock_; }

 private:
  struct Counter {
    Sprite* button = nullptr;
    Label* label = nullptr;
    int inFlight = 0;
  };

  bool onTouchesBegan(Vec2 point) override;
  void addCounter(Currency currency, float x);
  int landedBalance(Currency currency) const;

  Sprite* background_;
  EnergyClock* clock_;
  std::array<Counter, kCurrencyCount> counters_;
};

}  // namespace wardrun
