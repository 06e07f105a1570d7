// The three daily challenges of each hospital, and the counters that play adds to during the day.
// All but the start-up concern the hospital of `Running_View`.
#pragma once

#include <string_view>

namespace wardrun {

enum ChallengeKind {
  kStarsInFiveLevels = 0,
  kQuickServices = 1,
  kPatientsOfOneType = 2,
  kCashOutCombos = 3,
  kTipsEarned = 4,
  kLevelsWithoutLoss = 5,
  kStarsInTenLevels = 6,
};
inline constexpr int kChallengeKindCount = 7;
inline constexpr int kChallengeSlots = 3;

// Stores today's day of the month under `key`, and tells whether it held another.
bool turnDay(std::string_view key);

// Runs at every launch: restores the language, and on a new day clears the counters and draws the
// challenges.
void CommonInit();
void resetAllAchievments();

// Adds `a` to a counter; for `kPatientsOfOneType`, adds `b` to that of patient type `a`.
void incAchievment(int kind, int a, int b = 0);
// Today's count; for `kPatientsOfOneType`, that of the type served most.
int getIsAchievmentCompleted(int kind);

ChallengeKind dailyChallenge(int slot);
int challengeTarget(ChallengeKind kind);
// Whether the slot's target is met and its reward not taken yet.
bool isChallengeClaimable(int slot);
bool isChallengeClaimed(int slot);
void claimChallenge(int slot);

}  // namespace wardrun
