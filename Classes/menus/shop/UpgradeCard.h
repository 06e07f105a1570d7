// The card of one station type in the upgrade popup: its look, its level, and what the next costs.
#pragma once

#include <array>

#include "engine/Label.h"
#include "engine/Sprite.h"
#include "menus/shop/Upgrades.h"

namespace wardrun {

class UpgradeCard : public Sprite {
 public:
  explicit UpgradeCard(const Upgrade& upgrade);

  const Upgrade& upgrade() const { return upgrade_; }
  // Shows the stored level, and whether the coins suffice.
  void refresh();

  // The card takes no taps until either of these has played out.
  void shake();
  void celebrate();

 private:
  Label* addBenefit(float y);
  std::array<const char*, 2> benefits() const;

  const Upgrade& upgrade_;
  Sprite* station_;
  // Holds all that goes once the type is fully upgraded.
  Node* offer_;
  std::array<Label*, 2> benefits_;
  std::array<Sprite*, 2> dots_;
  Label* price_;
  Label* maxed_;
  Label* stamp_;
};

}  // namespace wardrun
