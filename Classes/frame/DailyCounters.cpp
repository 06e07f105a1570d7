/*
 * Keeps the counters and challenges of the day in the store, under keys made from a kind or slot
 * and a hospital. `CommonInit` compares stored dates with today and, on a new day, clears the
 * counters and draws new challenges. Play then adds to the counters through `incAchievment`, and
 * the claim functions compare them with the target of the kind drawn for a slot. Apart from the
 * clearing and the drawing, which go through all hospitals, the counters and slots are those of
 * `Running_View`.
 */
#include "frame/DailyCounters.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <numeric>

#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Store.h"
#include "engine/WallClock.h"
#include "frame/Progress.h"
#include "frame/StoredCount.h"

namespace wardrun {
namespace {

constexpr float kToolPickSeconds = 0.3f;
constexpr int kPatientTypes = 8;
constexpr int kShuffleBound = 20;
// Indexed by `ChallengeKind`, so the order must match the enum: `kLevelsWithoutLoss`, number 5,
// needs 3.
constexpr int kTargets[kChallengeKindCount] = {12, 15, 12, 25, 50, 3, 25};

std::string counterKey(int kind, int hospital) {
  return fmt::format("Archiement_{}_Count_{}", kind + 1, hospital);
}

// Patients are counted per type, so this kind has one key for each type instead of a `counterKey`.
std::string patientCounterKey(int type, int hospital) {
  return fmt::format("Archiement_3_{}_Count_{}", type, hospital);
}

std::string challengeKey(int hospital, int slot) {
  return fmt::format("DailyChallenge_{}_{}", hospital, slot);
}

std::string claimKey(int hospital, int slot) {
  return fmt::format("FirstTimeComplet_{}_{}", hospital, slot);
}

bool isKind(int kind) {
  return kind >= 0 && kind < kChallengeKindCount;
}

// The surgery hospital's tips always round to nothing.
bool canBeWon(int kind, int hospital) {
  return kind != kTipsEarned || hospital != kSurgery;
}

void drawChallenges() {
  std::array<int, kChallengeKindCount> kinds{};
  std::iota(kinds.begin(), kinds.end(), 0);
  for (int hospital = 1; hospital <= kHospitalCount; ++hospital) {
    // The limit is drawn anew before each pass, so the loop ends at the first draw that is not
    // above the passes already made.
    for (int shuffles = 0; shuffles < randomBelow(kShuffleBound); ++shuffles) shuffle(kinds);

    int slot = 0;
    for (const int kind : kinds) {
      if (!canBeWon(kind, hospital)) continue;
      // Clears yesterday's claim, or the new challenge in this slot would count as already taken.
      store().setBool(claimKey(hospital, slot), false);
      store().setInt(challengeKey(hospital, slot), kind);
      if (++slot == kChallengeSlots) break;
    }
  }
}

std::chrono::sys_days today() {
  // `std::tm` counts years from 1900 and months from 0.
  const std::tm now = localTime();
  return std::chrono::year_month_day(std::chrono::year(now.tm_year + 1900),
                                     std::chrono::month(now.tm_mon + 1),
                                     std::chrono::day(now.tm_mday));
}

int dateNumber(std::chrono::sys_days date) {
  // Two digits each for month and day keep the dates distinct: 7 November 2026 gives 20261107.
  const std::chrono::year_month_day ymd(date);
  return static_cast<int>(ymd.year()) * 10000 + static_cast<int>(unsigned(ymd.month())) * 100 +
         static_cast<int>(unsigned(ymd.day()));
}

}  // namespace

std::string dateKey(std::string_view dayKey) {
  return fmt::format("{}_Date", dayKey);
}

void dateTheDay(std::string_view dayKey) {
  const std::string key = dateKey(dayKey);
  const int day = store().getInt(dayKey);
  // A day outside 1 to 31 must not reach the loop, which would never find it.
  if (store().getInt(key) != 0 || day < 1 || day > 31) return;
  std::chrono::sys_days date = today();
  // Steps over months that lack the day: on 1 March, a stored 31 leads back to 31 January.
  while (static_cast<unsigned>(std::chrono::year_month_day(date).day()) != unsigned(day)) {
    date -= std::chrono::days(1);
  }
  store().setInt(key, dateNumber(date));
}

bool isToday(std::string_view dayKey) {
  const int date = store().getInt(dateKey(dayKey));
  // Only a day that is missing or out of range has not been dated.
  if (date == 0) return store().getInt(dayKey) == dayOfMonth();
  return date == dateNumber(today());
}

bool turnDay(std::string_view dayKey) {
  // The comparison must come before the writes, which make the key hold today.
  if (isToday(dayKey)) return false;
  store().setInt(dayKey, dayOfMonth());
  store().setInt(dateKey(dayKey), dateNumber(today()));
  return true;
}

void CommonInit() {
  setToolPickSpeedOfDoctor(kToolPickSeconds);
  LanguageID = store().getInt("WhichLanguageSelected");
  logDebug("LanguageID : {}", LanguageID);
  logDebug("timeee = {}", dayOfMonth());
  // The two tasks have a key each, because the first `turnDay` on a shared key would make the
  // second one return false.
  if (turnDay("ResetDailyChallenge")) resetAllAchievments();
  if (turnDay("ChangeDailyChallenge")) drawChallenges();
}

void resetAllAchievments() {
  for (int hospital = 1; hospital <= kHospitalCount; ++hospital) {
    for (int kind = 0; kind < kChallengeKindCount; ++kind) {
      if (kind != kPatientsOfOneType) store().setInt(counterKey(kind, hospital), 0);
    }
    for (int type = 1; type <= kPatientTypes; ++type) {
      store().setInt(patientCounterKey(type, hospital), 0);
    }
    // `incAchievment` reads this count to close the star counters, so it has to start over with
    // them.
    resetLevelPlayedCount(hospital);
  }
}

void incAchievment(int kind, int a, int b) {
  if (!isKind(kind)) return;
  // The fifth level still counts; stars are ignored once the count is past it.
  if (kind == kStarsInFiveLevels && getLevelPlayedCount() > 5) return;
  if (kind == kStarsInTenLevels && getLevelPlayedCount() > 10) return;

  if (kind == kPatientsOfOneType) {
    addToCount(patientCounterKey(a, Running_View), b);
  } else {
    addToCount(counterKey(kind, Running_View), a);
  }
}

int getIsAchievmentCompleted(int kind) {
  if (!isKind(kind)) return 0;
  if (kind == kPatientsOfOneType) {
    int most = 0;
    for (int type = 1; type <= kPatientTypes; ++type) {
      // Types are not added up: with counts of 4, 9 and 2 the result is 9.
      most = std::max(most, storedCount(patientCounterKey(type, Running_View)));
    }
    return most;
  }

  const int count = storedCount(counterKey(kind, Running_View), 0);
  if (kind == kStarsInFiveLevels) logDebug("EarnStarInFirstFiveLevel : {}", count);
  if (kind == kQuickServices) logDebug("ServeCustomersWithoutWaiting : {}", count);
  return count;
}

ChallengeKind dailyChallenge(int slot) {
  // The bounds passed here are those of the kinds, as the result is used to index `kTargets`.
  return static_cast<ChallengeKind>(
      storedCount(challengeKey(Running_View, slot), 0, kChallengeKindCount - 1));
}

int challengeTarget(ChallengeKind kind) {
  return kTargets[kind];
}

bool isChallengeClaimable(int slot) {
  const ChallengeKind kind = dailyChallenge(slot);
  // A count may run past its target, so this asks for at least that much.
  return getIsAchievmentCompleted(kind) >= challengeTarget(kind) && !isChallengeClaimed(slot);
}

bool isChallengeClaimed(int slot) {
  return store().getBool(claimKey(Running_View, slot));
}

void claimChallenge(int slot) {
  store().setBool(claimKey(Running_View, slot), true);
}

}  // namespace wardrun
