/*
 * Works out who comes, how long the wait lasts and what it costs. The functions keep no state of
 * their own, but some read the globals `WhichLevel` and `Running_View` and the current hospital's
 * table, so those must be set before a call. `isActivity` decides both which steps lengthen the
 * wait and, along with the table's extras, which ones earn coins.
 */
#include "character/PatientRules.h"

#include <algorithm>

#include "engine/Random.h"
#include "frame/HospitalData.h"

namespace wardrun {
namespace {

constexpr int kLastLevelOfThreeTypes = 4;
constexpr int kLastLevelOfFiveTypes = 15;

constexpr float kBasePatienceSeconds = 40;
constexpr float kContentAbove = 50;
constexpr float kAngryAt = 30;
constexpr float kStingyAt = 20;
constexpr int kTipPercent = 15;

// Only the surgery draws the last id as an activity of its own.
bool isActivity(int step) {
  return step >= kFirstActivity && step <= kLastActivity - (Running_View == kSurgery ? 0 : 1);
}

}  // namespace

CharacterType getRandomCharacter() {
  const int types = WhichLevel <= kLastLevelOfThreeTypes  ? 3
                    : WhichLevel <= kLastLevelOfFiveTypes ? 5
                                                          : 6;
  return kCharacterTypes[randomBelow(types)];
}

float getCharacterPatience(std::span<const int> steps) {
  float seconds = 0;
  for (int step : steps) {
    // `step` is a copy, so the caller's list keeps the cabin while its wait is counted as that of
    // the diagnosis.
    if (Running_View == kGeneral && step == general::kDoctorCabin) step = general::kDiagnosis;
    if (isActivity(step)) seconds += currentHospital().getActivityPatience(step);
  }
  return kBasePatienceSeconds + seconds;
}

float secondsAfterRaise(float patienceTime, float patience) {
  // A bar of 60 seconds raised to 50 per cent drains in 30.
  return patienceTime * patience / kFullPatience;
}

Mood moodAt(float patience, Mood before) {
  if (patience <= kAngryAt) return Mood::kAngry;
  if (patience < kContentAbove) return Mood::kSad;
  return patience > kContentAbove ? Mood::kNormal : before;
}

int coinsEarned(int price, float patience) {
  if (patience > kContentAbove) return price;
  // Whole division rounds down: a price of 25 brings 12 coins at patience 50 and 8 at patience 20.
  return patience > kStingyAt ? price / 2 : std::max(price / 3, 1);
}

int fullTip(int price) {
  // Rounds down, so a price of 20 gives 3 and one of 6 gives 0.
  return price * kTipPercent / 100;
}

int tipEarned(int fullTip, float patience) {
  if (patience > kContentAbove) return fullTip;
  return patience > kStingyAt ? fullTip / 2 : 0;
}

std::vector<int> paidSteps(std::span<const int> steps) {
  const std::span<const PaidStep> extras = currentHospital().table().paidSteps;
  std::vector<int> paid;
  for (int step : steps) {
    // A fever is paid once: for its check while that is still to come, else for the ice bag.
    if (Running_View == kGeneral && step == general::kFeverBag &&
        std::ranges::count(paid, general::kFeverCheck) > 0) {
      continue;
    }
    // The extras are paid though they are no activities. Order and repeats are kept.
    if (isActivity(step) || std::ranges::count(extras, step, &PaidStep::id) > 0) {
      paid.push_back(step);
    }
  }
  return paid;
}

}  // namespace wardrun
