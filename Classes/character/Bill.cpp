/*
 * Prices steps by the current hospital, passes the sums through the patience rules and keeps the
 * coins, tip and combo. The two bonuses are handed back to the caller and never added to the
 * totals here. Both are judged by the time since lastAttendTime_, which is first set on
 * construction.
 */
#include "character/Bill.h"

#include "character/PatientRules.h"
#include "engine/Log.h"
#include "engine/WallClock.h"
#include "frame/HospitalData.h"

namespace wardrun {
namespace {

constexpr int kPromptSeconds = 9;
constexpr float kLeastPatienceForQuick = 20;
constexpr int kQuickPercent = 20;
constexpr float kLeastPatienceForThanks = 50;
constexpr int kThanksPercent = 10;

int priceOf(int step) {
  return currentHospital().getActivityCoin(step);
}

}  // namespace

Bill::Bill() : lastAttendTime_(wallTime()) {}

void Bill::chargeActivity(int step, float patience) {
  ++combo_;
  coins_ += coinsEarned(priceOf(step), patience);
}

void Bill::charge(std::span<const int> steps, float patience) {
  int price = 0;
  for (int step : steps) {
    price += priceOf(step);
    if (Running_View != kGeneral) continue;
    logDebug("ActivityList : {}", step);
    logDebug("ActivityList Coin : {}", priceOf(step));
    logDebug("Total Coin : {}", price);
  }
  coins_ += coinsEarned(price, patience);
}

void Bill::addTip(std::span<const int> steps, float patience) {
  int tip = 0;
  for (int step : steps) tip += fullTip(priceOf(step));
  tip_ += tipEarned(tip, patience);
}

// Patience below 20 leaves the clock alone; otherwise it restarts, prompt or not. Promptness is
// read before the reset, which would make every call look prompt. A price of 40 gives 8.
std::optional<int> Bill::quickBonus(int step, float patience) {
  if (patience < kLeastPatienceForQuick) return std::nullopt;
  const bool prompt = isPrompt();
  resetLastAttendTime();
  if (!prompt) return std::nullopt;
  return priceOf(step) * kQuickPercent / 100;
}

int Bill::appreciationBonus(int step, float patience) {
  if (patience < kLeastPatienceForThanks) return 0;
  const bool prompt = isPrompt();
  // Integer division drops the fraction: a price of 25 gives 250 / 100 = 2, one of 9 gives 0.
  const int bonus = prompt ? priceOf(step) * kThanksPercent / 100 : 0;
  // A prompt treatment that is too cheap for a bonus leaves the clock running.
  if (!prompt || bonus > 0) resetLastAttendTime();
  return bonus;
}

bool Bill::isPrompt() const {
  return wallTime() - lastAttendTime_ <= kPromptSeconds;
}

void Bill::resetLastAttendTime() {
  lastAttendTime_ = wallTime();
}

}  // namespace wardrun
