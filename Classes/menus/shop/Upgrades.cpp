/*
 * Holds the upgrade tables of three hospitals and reads and writes the levels through
 * currentHospital(). A row is constant and stores no level, so level(), isMaxed() and price() look
 * it up afresh at each call. The tables last as long as the program, which lets UpgradeCard keep a
 * reference to its row.
 */
#include "menus/shop/Upgrades.h"

#include "frame/Globals.h"
#include "frame/HospitalData.h"

namespace wardrun {
namespace {

// apply() looks no further than this, so a type with more instances would leave the rest at their
// old level.
constexpr int kMostInstances = 5;

// clang-format off
constexpr Upgrade kGeneralUpgrades[] = {
    {general::kWaitingChairType,  "GH_WaitingChair_",          1.0, "Waiting Chair", {100,  500}},
    {general::kBedType,           "GH_Bed_",                   0.8, "Patient Bed",   {200,  800}},
    {general::kDoctorCabinType,   "GH_DoctorCabin_DoorClose_", 1.0, "Doctor Cabin",  {400,  1000}},
    {general::kPinkChairType,     "PinkChair_",                1.0, "Pink Chair",    {500,  1200}},
    {general::kYellowChairType,   "GH_YellowChair_",           1.0, "Yellow Chair",  {1000, 2000}},
};
constexpr Upgrade kDentistUpgrades[] = {
    {dentist::kWaitingChairType,  "DH_WaitingChair_",          1.0, "Waiting Chair", {100,  500}},
    {dentist::kPurpleChairType,   "DH_PurpleChair_",           0.8, "Purple Chair",  {200,  800}},
    {dentist::kDoorRoomType,      "DH_Door_Close_",            1.0, "Doctor Cabin",  {400,  1000}},
    {dentist::kPinkChairType,     "DH_PinkChair_",             1.0, "Pink Chair",    {500,  1200}},
    {dentist::kXrayChairType,     "DH_YellowRoundChair_",      1.0, "Yellow Chair",  {1000, 2000}},
    {dentist::kYellowChairType,   "DH_YellowChair_WL_",        1.0, "Yellow Chair",  {1000, 2000}},
};
constexpr Upgrade kSurgeryUpgrades[] = {
    {surgery::kWaitingChairType,  "LH_WaitingChair_",          1.0, "Waiting Chair", {100,  500}},
    {surgery::kPurpleChairType,   "LH_PurpleChair_",           1.0, "Purple Chair",  {200,  800}},
    {surgery::kOperatingRoomType, "LH_Door_Close_",            1.0, "Doctor Cabin",  {400,  1000}},
    {surgery::kPinkChairType,     "LH_PinkChair_",             1.0, "Pink Chair",    {500,  1200}},
    {surgery::kRoundChairType,    "DH_YellowRoundChair_",      1.0, "Yellow Chair",  {1000, 2000}},
    {surgery::kBedType,           "LH_Bed_",                   1.0, "Patient Bed",   {1000, 2000}},
};
// clang-format on

}  // namespace

int Upgrade::level() const {
  return currentHospital().getLevel(type, 0);
}

bool Upgrade::isMaxed() const {
  return level() >= kMaxStationLevel;
}

int Upgrade::price() const {
  // A general hospital bed costs 200 at level 1 and 800 at level 2. With two prices in a row,
  // kMaxStationLevel must not exceed 3, or the index would run past the end.
  return level() < 1 || isMaxed() ? 0 : prices[level() - 1];
}

void Upgrade::apply() const {
  for (int instance = 0; instance < kMostInstances; ++instance) {
    const int old = currentHospital().getLevel(type, instance);
    // A locked instance stays locked. The caller has to rule out isMaxed() beforehand, as
    // UpgradePopup does.
    if (old > 0) currentHospital().setLevel(type, instance, old + 1);
  }
}

std::span<const Upgrade> upgrades() {
  switch (Running_View) {
    case kGeneral: return kGeneralUpgrades;
    case kDentist: return kDentistUpgrades;
    case kSurgery: return kSurgeryUpgrades;
    // Any other view has no upgrades, and the popup then makes no cards.
    default: return {};
  }
}

}  // namespace wardrun
