/*
 * Decides whether a hospital is open, from the stars of all three or a stored purchase, and names
 * its pictures and store key.
 */
#include "menus/HospitalOffer.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/Store.h"
#include "frame/Progress.h"
#include "frame/StoredCount.h"

namespace wardrun {
namespace {

std::string purchaseKey(int index) {
  return fmt::format("Hospital {} Purchased", index);
}

}  // namespace

bool HospitalOffer::isOpen() const {
  // General Hospital needs 0 stars and so is open from the start.
  return starTotal() >= starsNeeded || store().getBool(purchaseKey(index));
}

void HospitalOffer::markPurchased() const {
  store().setBool(purchaseKey(index), true);
}

std::string HospitalOffer::picture(bool open) const {
  return fmt::format("HS_Shop_{}_{}.png", open ? "Enable" : "Disable", index);
}

int starTotal() {
  // The cap covers the first two hospitals alone; Surgery's stars come on top of it.
  const int firstTwo = std::min(getShopStar(kGeneral) + getShopStar(kDentist), kLargestCount);
  return firstTwo + getShopStar(kSurgery);
}

}  // namespace wardrun
