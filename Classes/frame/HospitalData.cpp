/*
 * Reads and writes one hospital's progress in the store, with the constant table supplying names,
 * unlock levels and prices. Keys carry the hospital's own prefix or type name, so the three
 * hospitals share one store without colliding. Init lays down a new player's values; AutoUnlock
 * then opens what WhichLevel has reached and can run again without undoing upgrades. Both
 * recompute patience, because it depends on the station levels. Prices, activity unlock levels and
 * patience are checked on reading, as a save can hold nonsense.
 */
#include "frame/HospitalData.h"

#include <fmt/core.h>

#include <algorithm>
#include <limits>

#include "engine/Log.h"
#include "engine/Store.h"
#include "frame/Progress.h"
#include "frame/StoredCount.h"

namespace wardrun {
namespace {

constexpr double kSlowestActivitySeconds = 4;
// Far above any real price, and low enough for a level's prices to be summed.
constexpr int kHighestPrice = 10'000;
// The table's patience plus at most 4 seconds of activity time stays far below this, so a finite
// value beyond it cannot have come from updatePatience.
constexpr float kLongestPatience = 3600;

// Each follows the hospital's prefix; the braces take a slot or an activity.
constexpr char kStorageKey[] = "_isStorageUnlock_{}";
constexpr char kToolKey[] = "ToolLevelOf_{}";
constexpr char kUnlockKey[] = "ACTIVITY_{}_UnlockAt";
constexpr char kCoinKey[] = "ACTIVITY_{}_Coin";
constexpr char kPatienceKey[] = "ACTIVITY_{}_Patience";
constexpr char kDoneInLevelKey[] = "_CurrentLevelDoneActivityCount_{}";
constexpr char kGoalActivityKey[] = "ActivityTargetName";
constexpr char kGoalCountKey[] = "ActivityTargetCount";
constexpr char kPatientsKey[] = "TotalCompletePatientCount";
constexpr char kPowerUpsKey[] = "TotalCompletePowerupCount";
constexpr char kDoneEverKey[] = "TotalCompleteActivityCount_{}";
constexpr char kCashCombosKey[] = "incGlobalCashComboCount";
constexpr char kActivityCombosKey[] = "incGlobal2ActivityComboCount";
constexpr char kFlawlessLevelsKey[] = "incGlobalLevelWithoutLosingPatientCount";

// Needs no prefix, as the type names already carry the hospital's: GH_BedLevelOf_ and instance 2
// give GH_BedLevelOf_2.
std::string levelKey(std::string_view type, int instance) {
  return fmt::format("{}{}", type, instance);
}

// Null if there is none.
template <class Row>
const Row* findRow(std::span<const Row> rows, int Row::*column, int value) {
  // The member pointer serves as the projection, so one helper finds stations by kind and
  // activities or paid steps by id.
  const auto row = std::ranges::find(rows, value, column);
  return row == rows.end() ? nullptr : &*row;
}

// kNever is 0 and would pass the level comparison, so it has to be ruled out first.
bool isReached(int unlockAt) {
  return unlockAt != StationRow::kNever && unlockAt <= WhichLevel;
}

}  // namespace

// Any number without a case of its own gives the general hospital, so the result is always a valid
// table.
const HospitalData& hospitalData(int hospital) {
  switch (hospital) {
    case kDentist: return DH;
    case kSurgery: return LH;
    default: return GH;
  }
}

const HospitalData& currentHospital() {
  return hospitalData(Running_View);
}

// For the general hospital, kToolKey and 53 give GHToolLevelOf_53. A name without braces ignores
// the number, which is why it can be left at 0. The name is only known at run time, so fmt cannot
// check its braces during the build.
std::string HospitalData::key(std::string_view name, int number) const {
  return std::string(table_.prefix) + fmt::format(fmt::runtime(name), number);
}

// Type names end in an underscore, so the general bed 1 gives Intro_GH_BedLevelOf__1 with two in a
// row. Both belong to the stored key.
std::string HospitalData::introKey(std::string_view type, int index) const {
  return fmt::format("{}_{}_{}", table_.introPrefix, type, index);
}

std::string_view HospitalData::stationType(int kind) const {
  const StationRow* station = findRow(table_.stations, &StationRow::kind, kind);
  return station ? station->type : std::string_view();
}

void HospitalData::Init() const {
  for (const StationRow& station : table_.stations) {
    for (int instance = 0; instance < station.instances; ++instance) {
      // What opens at level 1 is usable from the start in every hospital; the rest is written as
      // 0, locked.
      setLevel(station.type, instance, station.unlockAt[instance] == 1 ? 1 : 0);
      setItemIntro(station.type, instance, kNothingToAnnounce);
    }
  }
  for (int slot = 0; slot < kStorageSlots; ++slot) {
    // Only a furnished hospital gets its level 1 slots here. Elsewhere they stay shut until
    // AutoUnlock opens and announces them.
    setStorageState(slot, table_.startsFurnished && table_.storageUnlockAt[slot] == 1);
    setItemIntro(table_.storageType, slot, kNothingToAnnounce);
  }
  for (const ActivityRow& activity : table_.activities) {
    // Tools wait at 0 even for level 1 activities; AutoUnlock raises those that are due.
    setToolLevel(activity.id, 0);
    setItemIntro(table_.toolType, activity.id, kNothingToAnnounce);
    setActivityUnlockLevel(activity.id, activity.unlockAt);
    setActivityCoin(activity.id, activity.coins);
  }
  // Paid steps use the same coin keys as activities, so a step's id must not repeat that of an
  // activity row in its hospital.
  for (const PaidStep& step : table_.paidSteps) setActivityCoin(step.id, step.coins);
  // Has to follow the station loop, since activity times come from the levels written there.
  updatePatience();

  // Slots count from 0 in table order: 3, 5 and 10 go to slots 0, 1 and 2. An empty list writes
  // nothing.
  int slot = 0;
  for (const int level : table_.powerUpUnlockAt) setPowerUpUnlockLevel(table_.id, slot++, level);
}

// WhichLevel must be set before this runs. Nothing is ever locked here, so a run for an earlier
// level takes nothing away.
void HospitalData::AutoUnlock() const {
  for (const StationRow& station : table_.stations) {
    for (int instance = 0; instance < station.instances; ++instance) {
      // Instances go in ascending order, so that instance 0 is open before a later one copies its
      // level.
      if (isReached(station.unlockAt[instance])) unlockStation(station, instance);
    }
  }
  for (int slot = 0; slot < kStorageSlots; ++slot) {
    if (!isReached(table_.storageUnlockAt[slot])) continue;
    setStorageState(slot, true);
    announce(table_.storageType, slot, table_.storageUnlockAt[slot]);
  }
  for (const ActivityRow& activity : table_.activities) {
    // The stored unlock level decides, and it may be earlier than the table's. A tool that is
    // already up is skipped.
    if (getActivityUnlockLevel(activity.id) > WhichLevel || getToolLevel(activity.id) != 0)
      continue;
    setToolLevel(activity.id, 1);
    announce(table_.toolType, activity.id, activity.unlockAt);
  }
  // Runs even when nothing opened, because a station upgraded since the last call has changed its
  // activity time.
  updatePatience();
}

// A later instance joins its type at whatever level that has been upgraded to.
void HospitalData::unlockStation(const StationRow& station, int instance) const {
  // Read before the level is written, as the announcement below depends on the old state.
  const bool wasLocked = getLevel(station.type, instance) == 0;
  if (wasLocked) setLevel(station.type, instance, instance == 0 ? 1 : getLevel(station.type, 0));
  // Init opens level 1 stations without announcing them. Where a hospital does not start
  // furnished, stations that are already open are therefore passed on too, and the intro flag
  // prevents repeats.
  if (wasLocked || !table_.startsFurnished)
    announce(station.type, instance, station.unlockAt[instance]);
}

// The flag moves only from kNothingToAnnounce to kNewlyUnlocked, so an item that is waiting for
// its announcement or has had it is left alone however often this is called.
void HospitalData::announce(std::string_view type, int index, int unlockAt) const {
  if (table_.startsFurnished && unlockAt == 1) return;
  if (getItemIntro(type, index) == kNothingToAnnounce) setItemIntro(type, index, kNewlyUnlocked);
}

void HospitalData::updatePatience() const {
  for (const ActivityRow& activity : table_.activities) {
    // An activity without patience in the table, such as surgery's kGlucoseCheck, gets no stored
    // value here.
    if (!activity.patience) continue;
    const float activityTime = getChairActivityTime(stationType(activity.stationKind));
    // A fever check has 15 seconds in the table; on beds of level 2, which take 2 seconds, 17 is
    // stored. A locked station type makes the sum infinite.
    setActivityPatience(activity.id, activityTime + static_cast<float>(*activity.patience));
  }
}

// Instance 0 speaks for the whole type.
float HospitalData::getChairActivityTime(std::string_view type) const {
  const int level = getLevel(type, 0);
  // Avoids dividing by zero: a double quotient would be infinite as well, but the result is stated
  // outright.
  if (level == 0) return std::numeric_limits<float>::infinity();
  // Levels 1, 2 and 3 give 4, 2 and about 1.33 seconds.
  return static_cast<float>(kSlowestActivitySeconds / level);
}

// The bands are tested from the lowest up, so each line covers only what the ones before left:
// level 12 fails the first two and gives 7.
float HospitalData::getCustomerEntryInterval() const {
  if (WhichLevel < 5) return 10;
  if (WhichLevel < 10) return 8;
  if (WhichLevel < 15) return 7;
  if (WhichLevel < 20) return 6;
  return 4;
}

int HospitalData::getLevel(std::string_view type, int instance) const {
  return storedCount(levelKey(type, instance), 0, kMaxStationLevel);
}
void HospitalData::setLevel(std::string_view type, int instance, int level) const {
  store().setInt(levelKey(type, instance), level);
}

int HospitalData::getItemIntro(std::string_view type, int index) const {
  return store().getInt(introKey(type, index));
}
void HospitalData::setItemIntro(std::string_view type, int index, int intro) const {
  store().setInt(introKey(type, index), intro);
}

bool HospitalData::getIsStorageUnlock(int slot) const {
  return store().getBool(key(kStorageKey, slot));
}
void HospitalData::setStorageState(int slot, bool unlocked) const {
  store().setBool(key(kStorageKey, slot), unlocked);
}

int HospitalData::getToolLevel(int activity) const {
  return storedCount(key(kToolKey, activity), 0, 1);
}
void HospitalData::setToolLevel(int activity, int level) const {
  store().setInt(key(kToolKey, activity), level);
}

int HospitalData::getActivityUnlockLevel(int activity) const {
  const int stored = storedCount(key(kUnlockKey, activity));
  const ActivityRow* row = findRow(table_.activities, &ActivityRow::id, activity);
  if (!row) return stored;
  // Any sooner it would have no station; any later a level could lack activities to draw from.
  const int soonest = findRow(table_.stations, &StationRow::kind, row->stationKind)->unlockAt[0];
  // For the general kMedicine5 the pink chair opens at 2 and the row says 10, so a stored 6 stands
  // while 1 or 11 gives 10.
  return stored >= soonest && stored <= row->unlockAt ? stored : row->unlockAt;
}
void HospitalData::setActivityUnlockLevel(int activity, int level) const {
  store().setInt(key(kUnlockKey, activity), level);
}

int HospitalData::getActivityCoin(int activity) const {
  const int stored = store().getInt(key(kCoinKey, activity));
  // Zero counts as damage too, so an activity cannot become free through the save.
  if (stored > 0 && stored <= kHighestPrice) return stored;
  // The save is damaged, and a level that pays nothing could never be won.
  if (const auto* row = findRow(table_.activities, &ActivityRow::id, activity)) return row->coins;
  // Paid steps have no activity row and are looked up last. An id in neither list pays 0.
  const PaidStep* step = findRow(table_.paidSteps, &PaidStep::id, activity);
  return step ? step->coins : 0;
}
void HospitalData::setActivityCoin(int activity, int coins) const {
  store().setInt(key(kCoinKey, activity), coins);
}

float HospitalData::getActivityPatience(int activity) const {
  const float stored = store().getFloat(key(kPatienceKey, activity));
  // NaN fails the comparison as well and goes on to the check below.
  if (stored >= 0 && stored <= kLongestPatience) return stored;
  // A locked station's is rightly infinite, and is renewed at every level start. Others never are.
  const ActivityRow* row = findRow(table_.activities, &ActivityRow::id, activity);
  // An unknown id or a row without patience gives 0 here, so neither can return an infinite or
  // negative wait.
  return row && row->patience ? stored : 0;
}
void HospitalData::setActivityPatience(int activity, float seconds) const {
  store().setFloat(key(kPatienceKey, activity), seconds);
}

int HospitalData::getCurrentLevelDoneActivityCount(int activity) const {
  return storedCount(key(kDoneInLevelKey, activity));
}
void HospitalData::setCurrentLevelDoneActivityCount(int activity, int count) const {
  store().setInt(key(kDoneInLevelKey, activity), count);
}
void HospitalData::IncCurrentLevelDoneActivityCount(int activity) const {
  addToCount(key(kDoneInLevelKey, activity), 1);
  // The count is read back from the store, so the log shows it after the addition.
  if (table_.logsActivities)
    logDebug("Activity : {} - {}", activity, getCurrentLevelDoneActivityCount(activity));
}

int HospitalData::getActivityTargetName() const {
  return storedCount(key(kGoalActivityKey));
}
int HospitalData::getActivityTargetCount() const {
  return storedCount(key(kGoalCountKey));
}
// The two keys describe one goal, so they are written together; changing one alone would pair an
// activity with another goal's count.
void HospitalData::setActivityTarget(int activity, int count) const {
  store().setInt(key(kGoalActivityKey), activity);
  store().setInt(key(kGoalCountKey), count);
}

int HospitalData::getGlobalCompletePatientCount() const {
  return storedCount(key(kPatientsKey));
}
void HospitalData::incGlobalCompletePatientCount() const {
  addToCount(key(kPatientsKey), 1);
}

int HospitalData::getGlobalCompletePowerupCount() const {
  return storedCount(key(kPowerUpsKey));
}
void HospitalData::incGlobalCompletePowerupCount() const {
  addToCount(key(kPowerUpsKey), 1);
}

int HospitalData::getGlobalCompleteActivityCount(int activity) const {
  return storedCount(key(kDoneEverKey, activity));
}
// Leaves the running level's count alone, which has its own key and its own increment.
void HospitalData::incGlobalCompleteActivityCount(int activity) const {
  addToCount(key(kDoneEverKey, activity), 1);
}

int HospitalData::getGlobalCashComboCount() const {
  return storedCount(key(kCashCombosKey));
}
void HospitalData::incGlobalCashComboCount() const {
  addToCount(key(kCashCombosKey), 1);
}

int HospitalData::getGlobal2ActivityComboCount() const {
  return storedCount(key(kActivityCombosKey));
}
void HospitalData::incGlobal2ActivityComboCount() const {
  addToCount(key(kActivityCombosKey), 1);
}

int HospitalData::getGlobalLevelWithoutLosingPatientCount() const {
  return storedCount(key(kFlawlessLevelsKey));
}
void HospitalData::incGlobalLevelWithoutLosingPatientCount() const {
  addToCount(key(kFlawlessLevelsKey), 1);
}
// The one lifetime counter that can also be set outright, so it may go down as well as up.
void HospitalData::setGlobalLevelWithoutLosingPatientCount(int count) const {
  store().setInt(key(kFlawlessLevelsKey), count);
}

int HospitalData::getGlobalUnlockChairCount() const {
  return countUnlocked(Furniture::kChair);
}
int HospitalData::getGlobalUnlockBedCount() const {
  return countUnlocked(Furniture::kBed);
}

// Counts types and not single chairs. The general hospital has three chair types, so 3 is the most
// it can reach.
int HospitalData::getGlobalFullyUpgradeChairCount() const {
  return static_cast<int>(std::ranges::count_if(table_.stations, [this](const StationRow& station) {
    return station.furniture == Furniture::kChair && getLevel(station.type, 0) == kMaxStationLevel;
  }));
}

// Counts single instances. The general hospital can reach 8 chairs: 4 waiting, 3 pink and 1
// yellow.
int HospitalData::countUnlocked(Furniture furniture) const {
  int count = 0;
  for (const StationRow& station : table_.stations) {
    if (station.furniture != furniture) continue;
    for (int instance = 0; instance < station.instances; ++instance) {
      // An instance marked kNever is left out even if the store holds a level for it, so the count
      // cannot exceed what can open.
      if (station.unlockAt[instance] != StationRow::kNever && getLevel(station.type, instance) > 0)
        ++count;
    }
  }
  return count;
}

}  // namespace wardrun
