#include "menus/HospitalOffer.h"

#include <fmt/core.h>

#include "engine/Store.h"
#include "frame/Progress.h"

namespace wardrun {
namespace {

std::string purchaseKey(int index) {
  return fmt::format("Hospital {} Purchased", index);
}

}  // namespace

bool HospitalOffer::isOpen() const {
  return starTotal() >= starsNeeded || store().getBool(purchaseKey(index));
}

void HospitalOffer::markPurchased() const {
  store().setBool(purchaseKey(index), true);
}

std::string HospitalOffer::picture(bool open) const {
  return fmt::format("HS_Shop_{}_{}.png", open ? "Enable" : "Disable", index);
}

int starTotal() {
  return getShopStar(kGeneral) + getShopStar(kDentist) + getShopStar(kSurgery);
}

}  // namespace wardrun
