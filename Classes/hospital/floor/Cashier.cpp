/*
 * Takes payment in two halves that meet at the counter. Patients are summoned to a spot and wait
 * there; a tap on the computer queues a job for the doctor, whose arrival starts a round of
 * payments, one patient every half second. The computer's opacity doubles as the in-use flag, from
 * callDoctor until the round ends. A spot remembers its patient by tag, so tags must differ
 * between patients and from kNoTag.
 */
#include "hospital/floor/Cashier.h"

#include <algorithm>

#include "character/Character.h"
#include "engine/Actions.h"
#include "engine/Audio.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "frame/CustomActions.h"
#include "frame/DailyCounters.h"
#include "frame/Progress.h"
#include "frame/Sounds.h"
#include "hospital/CommonPlayAreaTopPanel.h"
#include "hospital/floor/Floor.h"
#include "hospital/floor/Signs.h"

namespace wardrun {
namespace {

constexpr double kPressSeconds = 1;
constexpr double kSecondsPerPayment = 0.5;
constexpr Vec2 kOverhead{0, 150};

}  // namespace

Cashier::Cashier(Floor& floor)
    : floor_(floor),
      computer_(floor.add(decorSprite(floor.plan().cashier.computer))),
      rightMark_(floor.add(decorSprite(floor.plan().cashier.tick).hidden())),
      spotHolders_(floor.plan().cashier.spots.size(), Node::kNoTag) {}

bool Cashier::isWaiting(const Character& patient) const {
  return patient.getCharacterAT() == floor_.plan().cashier.kind;
}

void Cashier::summon(Character& patient) {
  const CashierPlan& plan = floor_.plan().cashier;
  const int spot = getAvailCashCounterSpace(patient);
  patient.moveToward(plan.spots[spot], plan.spots[spot], plan.kind, spot);
}

int Cashier::getAvailCashCounterSpace(const Character& patient) {
  const auto spot = std::ranges::find(spotHolders_, Node::kNoTag);
  if (spot == spotHolders_.end()) {
    logDebug("All Cash Counter Space Full");
    // No holder is noted for such a patient, so freeSpotOf has nothing to clear for it. The plan
    // needs at least eight spots.
    return 4 + randomBelow(4);  // shared with whoever stands there
  }
  *spot = patient.tag();
  return static_cast<int>(spot - spotHolders_.begin());
}

void Cashier::freeSpotOf(const Character& patient) {
  std::ranges::replace(spotHolders_, patient.tag(), Node::kNoTag);
}

void Cashier::callDoctor() {
  const FloorPlan& plan = floor_.plan();
  computer_->setOpacity(kMarked);
  TapEffect(computer_);
  Sound_ChairTap();
  showRightMark(*rightMark_);
  floor_.doctorQueue().addActionInQ({plan.doctorHome, plan.cashier.kind, 0});
  if (plan.dropsGlowEagerly) floor_.patients().disableCharacterGlow();
}

void Cashier::receiveDoctor() {
  Character& doctor = floor_.doctor();
  rightMark_->setVisible(false);
  doctor.showCharacterAngle(kBackAngle);
  doctor.Animation_ComputerBtnPress();
  // The doctor stays unready until the whole round of payments is over, not just for the key
  // press.
  doctor.isCharReady = false;
  doctor.run(after(kPressSeconds, [this] { takePayments(); }));
}

void Cashier::takePayments() {
  audio().playEffect("press enter.mp3");
  int payers = 0;
  for (Character* patient : floor_.patients().all()) {
    if (!isWaiting(*patient)) continue;
    // It may lose patience and go before its turn comes.
    floor_.run(after(payers++ * kSecondsPerPayment, [this, payer = Weak(patient)] {
      if (payer && isWaiting(*payer.get())) pay(*payer.get());
    }));
  }
  // Counts those who wait at the key press, even if one of them gives up before paying.
  if (payers >= 2) countCombo();
  // Three payers have their turns at 0, 0.5 and 1 second, and the doctor is free at 1.5. With
  // nobody waiting there is no delay, and the lesson is repeated.
  floor_.run(after(payers * kSecondsPerPayment, [this, payers] {
    floor_.doctor().isCharReady = true;
    computer_->setOpacity(kOpaque);
    if (payers == 0) floor_.lesson().repeat();
  }));
}

void Cashier::countCombo() {
  const FloorPlan& plan = floor_.plan();
  plan.data.incGlobalCashComboCount();
  incAchievment(kCashOutCombos, 1);
  if (plan.paysComboCoins) {
    floor_.AddAppriciationCoin(randomBelow(3) + 1, plan.cashier.spots[0] + kOverhead,
                               CommonPlayAreaTopPanel::kCombo);
  }
}

void Cashier::pay(Character& patient) {
  // Only the earnings are doubled: 30 becomes 60, while the tip goes to the panel as it is.
  const int coins = patient.getEarnCoin() * (getPowerUpGoingToUse() == kDoublePayments ? 2 : 1);
  const Vec2 overhead = patient.position() + kOverhead;
  patient.hideHeadLayer();
  floor_.topPanel().IncreaseCustomerCount();
  floor_.patients().sendToExit(patient);
  incAchievment(kPatientsOfOneType, patient.getWhichCharacter(), 1);
  if (patient.GetCountForCombo() > 1) floor_.plan().data.incGlobal2ActivityComboCount();
  floor_.topPanel().AddCoinToPanel(coins, overhead, patient.getCharacterPercentage(),
                                   patient.getTotalTip());
}

}  // namespace wardrun
