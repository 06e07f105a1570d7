// One hospital's stored stations, storage slots, tools, activities and counters. It holds nothing
// itself: every value lives in the store.
#pragma once

#include <string>
#include <string_view>

#include "frame/HospitalTable.h"

namespace wardrun {

// The intro flag of a station instance, a storage slot or a tool.
enum ItemIntro { kNothingToAnnounce = 0, kNewlyUnlocked = 1, kAnnounced = 2 };

class HospitalData {
 public:
  explicit constexpr HospitalData(const HospitalTable& table) : table_(table) {}

  const HospitalTable& table() const { return table_; }
  // The type name of a station kind; empty for a kind that has no levels, such as the exit.
  std::string_view stationType(int kind) const;

  // Writes the values of a new player.
  void Init() const;
  // Opens all that `WhichLevel` has reached, and brings patience in line with the station levels.
  void AutoUnlock() const;

  // 0 while locked, else 1 to `kMaxStationLevel`.
  int getLevel(std::string_view type, int instance) const;
  void setLevel(std::string_view type, int instance, int level) const;
  // `type` is a station type, or the table's `storageType` or `toolType`.
  int getItemIntro(std::string_view type, int index) const;
  void setItemIntro(std::string_view type, int index, int intro) const;
  bool getIsStorageUnlock(int slot) const;
  void setStorageState(int slot, bool unlocked) const;
  int getToolLevel(int activity) const;
  void setToolLevel(int activity, int level) const;

  // Where the save holds an unlock level or a price that makes no sense, the table's counts.
  int getActivityUnlockLevel(int activity) const;
  void setActivityUnlockLevel(int activity, int level) const;
  int getActivityCoin(int activity) const;
  void setActivityCoin(int activity, int coins) const;
  float getActivityPatience(int activity) const;
  void setActivityPatience(int activity, float seconds) const;

  // The seconds that an activity takes at a station type; infinite while the type is locked.
  float getChairActivityTime(std::string_view type) const;
  // The seconds between two arrivals in `WhichLevel`.
  float getCustomerEntryInterval() const;

  // The running level: what has been done, and the goal of repeating one activity.
  int getCurrentLevelDoneActivityCount(int activity) const;
  void setCurrentLevelDoneActivityCount(int activity, int count) const;
  void IncCurrentLevelDoneActivityCount(int activity) const;
  int getActivityTargetName() const;
  int getActivityTargetCount() const;
  void setActivityTarget(int activity, int count) const;

  // Lifetime counters, for the achievements.
  int getGlobalCompletePatientCount() const;
  void incGlobalCompletePatientCount() const;
  int getGlobalCompletePowerupCount() const;
  void incGlobalCompletePowerupCount() const;
  int getGlobalCompleteActivityCount(int activity) const;
  void incGlobalCompleteActivityCount(int activity) const;
  int getGlobalCashComboCount() const;
  void incGlobalCashComboCount() const;
  int getGlobal2ActivityComboCount() const;
  void incGlobal2ActivityComboCount() const;
  int getGlobalLevelWithoutLosingPatientCount() const;
  void incGlobalLevelWithoutLosingPatientCount() const;
  void setGlobalLevelWithoutLosingPatientCount(int count) const;
  int getGlobalUnlockChairCount() const;
  int getGlobalUnlockBedCount() const;
  int getGlobalFullyUpgradeChairCount() const;

 private:
  std::string key(std::string_view name, int number = 0) const;
  std::string introKey(std::string_view type, int index) const;

  void unlockStation(const StationRow& station, int instance) const;
  void announce(std::string_view type, int index, int unlockAt) const;
  void updatePatience() const;
  int countUnlocked(Furniture furniture) const;

  const HospitalTable& table_;
};

inline constexpr HospitalData GH{kGeneralTable};
inline constexpr HospitalData DH{kDentistTable};
inline constexpr HospitalData LH{kSurgeryTable};

const HospitalData& hospitalData(int hospital);
// That of `Running_View`.
const HospitalData& currentHospital();

}  // namespace wardrun
