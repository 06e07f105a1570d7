// What sets one hospital's stations and activities apart from another's.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string_view>

#include "frame/Globals.h"
#include "frame/HospitalIds.h"

namespace wardrun {

inline constexpr int kStorageSlots = 6;
inline constexpr int kMaxStationLevel = 3;

enum class Furniture { kChair, kBed, kRoom };

struct StationRow {
  static constexpr int kNever = 0;

  std::string_view type;
  int kind;
  Furniture furniture;
  int instances;
  std::array<int, 4> unlockAt;  // the level that opens each instance
};

struct ActivityRow {
  int id;
  int unlockAt;
  int coins;
  int stationKind;
  std::optional<int> patience;  // seconds, on top of the station's activity time
};

// A step that pays coins without being an activity that a level can draw.
struct PaidStep {
  int id;
  int coins;
};

struct HospitalTable {
  HospitalId id;
  std::string_view prefix;
  std::string_view introPrefix;
  // The type names under which storage slots and tools keep their intro flags.
  std::string_view storageType;
  std::string_view toolType;
  std::span<const StationRow> stations;
  std::span<const ActivityRow> activities;
  std::span<const PaidStep> paidSteps;
  std::array<int, kStorageSlots> storageUnlockAt;
  std::span<const int> powerUpUnlockAt;
  // Level 1's items are there from the start and are never announced as new.
  bool startsFurnished;
  bool logsActivities;
};

extern const HospitalTable kGeneralTable;
extern const HospitalTable kDentistTable;
extern const HospitalTable kSurgeryTable;

}  // namespace wardrun
