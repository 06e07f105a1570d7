// A floor as the automatic player thinks of it: plain values that can be copied and run forward.
// Times are in seconds from the moment at which the floor was looked at.
#pragma once

#include <array>
#include <limits>
#include <span>
#include <vector>

#include "hospital/floor/FloorPlan.h"
#include "tools/play/autoplay/WalkTimes.h"

namespace wardrun {

inline constexpr double kNever = std::numeric_limits<double>::infinity();
inline constexpr int kNowhere = -1;

// What the player knows of a step in a patient's list.
struct StepFacts {
  int stationKind = 0;  // where it leads or is done
  int tool = kNoTool;
  int price = 0;
  double seconds = 0;  // none for a step that is only a walk
  bool isMiniGame = false;
};

// What holds for a whole level.
struct WardFacts {
  const FloorPlan& plan;
  WalkTimes walks;
  std::array<StepFacts, kLastActivity + 1> steps{};
  double entryInterval;
  double pickUpSeconds;
  int storageSlots;
  // The seconds of patience that a patient should have to spare, as no forecast is exact.
  double safeSlack;
  // In coins: what a patient who runs out of patience costs, over what the slack already says.
  double costOfLoss = 0;
};

struct Seat {
  int kind;
  const StationSpot* spot;
  double freeAt;  // `kNever` while somebody holds it
};

struct Case {
  int number;  // in the order of arrival
  std::span<const int> steps;
  // Patience falls in a straight line, which a raise redraws.
  float fullSeconds;
  double goneAt = kNever;
  double percentPerSecond = 0;
  // From when it is at `position` with nothing going on; `kNever` until it has come in.
  double idleAt = kNever;
  Vec2 position;
  int seat = kNowhere;
  double attendedAt = 0;
  bool hasPaid = false;
};

struct Ward {
  std::vector<Seat> seats;  // as the floor lists its stations
  std::vector<Case> cases;  // those on the floor, then some who are still to come
  std::vector<int> stock;   // the tools in storage or on their way to it
  std::size_t nextArrival = 0;
  double nextEntryAt = 0;
  // A moment at which the arrival clock ticks.
  double entryPhase = 0;

  Vec2 doctor;
  double doctorFreeAt = 0;
  bool doctorIsByTools = false;
  // The last tool picked up, which she can outrun on its way to the storage.
  int flyingTool = kNoTool;
  double landsAt = 0;
  // The latest mini-game, during which the floor takes no taps.
  double gameFrom = -1;
  double gameUntil = -1;
};

}  // namespace wardrun
