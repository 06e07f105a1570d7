// The three daily challenges of each hospital, and the counters that play adds to during the day.
// All but the start-up concern the hospital of `Running_View`.
#pragma once

#include <string>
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

// A day is a local date. A day key holds the day of the month on which something last happened,
// and `dateKey` of it the whole date, as 20260301 for the first of March 2026.
std::string dateKey(std::string_view dayKey);
// Gives a day key of a save from before the whole dates the date that its day stands for: today,
// or the last such day before it. Without the date the day alone would be compared for ever.
void dateTheDay(std::string_view dayKey);
// Whether today is the date stored under the day key.
bool isToday(std::string_view dayKey);
// Stores today under the day key, and tells whether it held another date.
bool turnDay(std::string_view dayKey);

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
