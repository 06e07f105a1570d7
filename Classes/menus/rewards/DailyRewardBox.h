// One of the daily reward's nine boxes. Open, it shows its prize, and the amount on a plate that
// swings out beside it.
#pragma once

#include <vector>

#include "engine/Sprite.h"
#include "menus/Currency.h"

namespace wardrun {

struct DailyPrize {
  Currency currency;
  int amount;
};

// Three prizes of each currency, in the currencies' order. No two amounts are the same.
std::vector<DailyPrize> getRandomValueForItems();

class DailyRewardBox : public Sprite {
 public:
  // The colour of what is written on a plate.
  static constexpr Color kPlateInk{116, 70, 0};

  // Boxes open and close in the order of `index`.
  DailyRewardBox(int index, DailyPrize prize);

  // `opened` runs as the lid comes off, `shown` once the plate is out.
  void open(
      Callback opened = [] {}, Callback shown = [] {});
  void close();
  void pay() const;

 private:
  void setOpen(bool open);

  double turnWait_;
  DailyPrize prize_;
  Sprite* icon_;
  Sprite* plate_;
};

}  // namespace wardrun
