/*
 * Runs the three-minute countdown that adds 5 energy and repeats until there are at least 50. Each
 * started cycle is stored as its remaining time, the moment of saving and a running flag, so that
 * a clock made later, or a return from the background, can work out from the time gone by what was
 * earned meanwhile. TimerStart() chooses between stopping, catching up and a fresh cycle.
 */
#include "menus/EnergyClock.h"

#include "engine/Log.h"
#include "engine/Store.h"
#include "frame/GameDelegate.h"
#include "frame/Progress.h"
#include "frame/Sounds.h"
#include "menus/SavedMoment.h"
#include "menus/TopPanel.h"

namespace wardrun {
namespace {

constexpr int kFullEnergy = 50;
constexpr int kEnergyPerCycle = 5;

constexpr char kRunningKey[] = "isClockRunning";
constexpr char kMinutesKey[] = "GlobalSavedMin";
constexpr char kSecondsKey[] = "GlobalSavedSec";
constexpr SavedMoment kSavedAt{"GlobalTimerSavedYear",     "GlobalTimerSavedMonth",
                               "GlobalTimerSavedOfTheDay", "GlobalTimerSavedHour",
                               "GlobalTimerSavedMin",      "GlobalTimerSavedSec"};

}  // namespace

EnergyClock::EnergyClock(TopPanel& panel) : Countdown([this] { completeCycle(); }), panel_(panel) {
  scheduleUpdate();
}

void EnergyClock::TimerStart() {
  if (getTools() >= kFullEnergy) {
    switchOff();
  } else if (store().getBool(kRunningKey)) {
    catchUp();
  } else {
    startCycle(kCycleSeconds);
  }
}

void EnergyClock::SaveTimer() const {
  kSavedAt.saveNow();
  save(kMinutesKey, kSecondsKey);
}

void EnergyClock::stopIfOverfull() {
  if (getTools() > kFullEnergy) switchOff();
}

void EnergyClock::update(float /*seconds*/) {
  if (!store().getBool(kWasInBackgroundKey)) return;
  // Cleared before the check below, so that one return to the game is credited once.
  store().setBool(kWasInBackgroundKey, false);
  if (getTools() < kFullEnergy && store().getBool(kRunningKey)) catchUp();
}

void EnergyClock::startCycle(int seconds) {
  store().setBool(kRunningKey, true);
  start(seconds);
  SaveTimer();
}

void EnergyClock::completeCycle() {
  Sound_CoinAdd();
  panel_.AddStoreToPanel(kEnergyPerCycle, position());
  // The new cycle is saved, or the next catch-up would pay for this one again.
  startCycle(kCycleSeconds);
  if (getTools() >= kFullEnergy) switchOff();
}

// Both callers first make sure that energy is below 50, so the trim at the end cannot take away
// energy that was credited beyond 50 from elsewhere.
void EnergyClock::catchUp() {
  const int remaining = load(kMinutesKey, kSecondsKey);
  const int elapsed = kSavedAt.secondsSince();
  logDebug("LocalSec : {} ", elapsed);
  logDebug("RemSec : {} ", remaining);
  logDebug("LocalMin - LocalSec : {} - {}", elapsed / 60, elapsed % 60);
  logDebug("MinuteCoin - SecondCoin : {} - {}", store().getInt(kMinutesKey),
           store().getInt(kSecondsKey));

  // With 120 seconds left at saving and 500 gone since, 380 are overdue: the saved cycle and two
  // whole ones pay 15, and the new cycle starts with 180 - 20 = 160 seconds left.
  const int overdue = elapsed - remaining;
  if (overdue > 0) {
    const int wholeCycles = overdue / kCycleSeconds;
    logDebug("Tool To Add : {}", wholeCycles);
    INCTools(kEnergyPerCycle * (1 + wholeCycles));
    startCycle(kCycleSeconds - overdue % kCycleSeconds);
  } else {
    startCycle(-overdue);
  }
  if (getTools() > kFullEnergy) {
    DECTools(getTools() - kFullEnergy);
    switchOff();
  }
  panel_.showBalance(Currency::kEnergy);
}

void EnergyClock::switchOff() {
  stop();
  store().setBool(kRunningKey, false);
}

}  // namespace wardrun
