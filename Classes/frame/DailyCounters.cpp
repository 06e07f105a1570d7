#include "frame/DailyCounters.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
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
constexpr int kTargets[kChallengeKindCount] = {12, 15, 12, 25, 50, 3, 25};

std::string counterKey(int kind, int hospital) {
  return fmt::format("Archiement_{}_Count_{}", kind + 1, hospital);
}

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
    for (int shuffles = 0; shuffles < randomBelow(kShuffleBound); ++shuffles) shuffle(kinds);

    int slot = 0;
    for (const int kind : kinds) {
      if (!canBeWon(kind, hospital)) continue;
      store().setBool(claimKey(hospital, slot), false);
      store().setInt(challengeKey(hospital, slot), kind);
      if (++slot == kChallengeSlots) break;
    }
  }
}

}  // namespace

bool turnDay(std::string_view key) {
  const int today = dayOfMonth();
  if (store().getInt(key) == today) return false;
  store().setInt(key, today);
  return true;
}

void CommonInit() {
  setToolPickSpeedOfDoctor(kToolPickSeconds);
  LanguageID = store().getInt("WhichLanguageSelected");
  logDebug("LanguageID : {}", LanguageID);
  logDebug("timeee = {}", dayOfMonth());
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
    resetLevelPlayedCount(hospital);
  }
}

void incAchievment(int kind, int a, int b) {
  if (!isKind(kind)) return;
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
  return static_cast<ChallengeKind>(
      storedCount(challengeKey(Running_View, slot), 0, kChallengeKindCount - 1));
}

int challengeTarget(ChallengeKind kind) {
  return kTargets[kind];
}

bool isChallengeClaimable(int slot) {
  const ChallengeKind kind = dailyChallenge(slot);
  return getIsAchievmentCompleted(kind) >= challengeTarget(kind) && !isChallengeClaimed(slot);
}

bool isChallengeClaimed(int slot) {
  return store().getBool(claimKey(Running_View, slot));
}

void claimChallenge(int slot) {
  store().setBool(claimKey(Running_View, slot), true);
}

}  // namespace wardrun
