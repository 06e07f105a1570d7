// What each hospital's station types cost to upgrade, and what an upgrade does.
#pragma once

#include <array>
#include <span>
#include <string_view>

namespace wardrun {

// One station type of the current hospital.
struct Upgrade {
  std::string_view type;
  // Ends in "1.png" below the highest level and "2.png" at it.
  std::string_view pictureStem;
  float pictureScale;
  std::string_view name;
  // From level 1 and from level 2.
  std::array<int, 2> prices;

  // That of the first instance, which the others follow; 0 while the type is locked.
  int level() const;
  bool isMaxed() const;
  // Of the next level; 0 when there is none.
  int price() const;
  // Raises every unlocked instance by one level. The caller takes the price.
  void apply() const;
};

// The current hospital's, the waiting chairs first.
std::span<const Upgrade> upgrades();

}  // namespace wardrun
