#include "tools/play/autoplay/Player.h"

#include <algorithm>

#include "character/Character.h"
#include "hospital/LevelSetup.h"
#include "hospital/floor/Floor.h"
#include "hospital/floor/Taps.h"
#include "tools/play/Driver.h"
#include "tools/play/Look.h"
#include "tools/play/MiniGameSolver.h"

namespace wardrun {
namespace {

constexpr int kTicksPerTurn = kTicksPerSecond / 4;
constexpr double kTurnSeconds = 0.25;
constexpr int kTurnsPerSearch = 6;
constexpr int kTriesPerSearch = 400;
constexpr int kBoosterCrowd = 4;
// A patient whom the forecast sees running out gets the booster with this much patience left,
// in time to walk to the counter and pay.
constexpr double kBoosterRescueSeconds = 20;
// Patience that lasts less than this is in danger: the floor takes no taps during a mini-game.
constexpr double kRescueSeconds = 4.5;

Rect boxOf(const Node& node) {
  const auto* character = dynamic_cast<const Character*>(&node);
  return character ? character->tapArea() : node.screenBox();
}

}  // namespace

std::optional<Vec2> tapPointFor(Floor& floor, const Node& target) {
  constexpr float kShares[] = {0.5, 0.3, 0.7, 0.15, 0.85, 0.03, 0.97};
  const Rect box = boxOf(target);
  for (const float up : kShares) {
    for (const float across : kShares) {
      const Vec2 point{box.x + box.width * across, box.y + box.height * up};
      if (kScreenBox.contains(point) && targetAt(floor, point).node == &target) return point;
    }
  }
  return std::nullopt;
}

void Player::takeTurn() {
  observer_.watch();
  if (MiniGame* game = floor_.treatments().miniGame()) return makeMiniGameMove(driver_, *game);
  if (!isHintAvailable) {
    work();
  } else if (const Lesson::Instruction* instruction = floor_.lesson().pending()) {
    driver_.tap(instruction->hole.centre);
  }
  for (int tick = 0; tick < kTicksPerTurn; ++tick) {
    driver_.tick();
    observer_.watch();
  }
}

void Player::work() {
  if (floor_.patients().all().empty()) return;
  if (useBooster()) return;
  const Ward ward = observer_.look();
  if (rescue(ward)) return;
  const Forecast& forecast =
      planner_.plan(ward, turns_++ % kTurnsPerSearch == 0 ? kTriesPerSearch : 0);
  foreseenLosses_ = forecast.lost();
  const std::optional<Errand>& errand = forecast.firstErrand();
  const std::optional<Transfer>& transfer = forecast.firstTransfer();

  const bool doctorIsRunningOut = ward.doctorFreeAt < 2 * kTurnSeconds;
  if (errand && doctorIsRunningOut && run(*errand, ward)) return;
  if (transfer && send(*transfer)) return;
  if (errand && run(*errand, ward)) return;
  if (!errand && !transfer) makeRoomInStorage();
}

bool Player::run(const Errand& errand, const Ward& ward) {
  // Nothing can be queued during a mini-game, so what follows one goes in before it.
  const bool gameIsNear = ward.gameUntil > 0 && ward.gameFrom < kLongestBacklog;
  if (ward.doctorFreeAt > kLongestBacklog && !gameIsNear) return false;
  if (errand.notBefore > ward.doctorFreeAt) return false;
  switch (errand.kind) {
    case Errand::kFetch:
      return !floor_.storage().isStorageFull() && tap(floor_.tools().tool(errand.index));
    case Errand::kTreat: {
      const Station& station = *floor_.stations().all()[errand.index];
      const Treatment* due = floor_.treatments().dueAt(station);
      const bool isTheirs = station.details().customerTag == Patients::kFirstTag + errand.patient;
      return due && isTheirs && station.takesTaps() && tap(station);
    }
    case Errand::kPay:
      if (floor_.cashier().isInUse() || !tap(floor_.cashier().computer())) return false;
      planner_.notePaymentsTaken();
      return true;
  }
  return false;
}

bool Player::send(const Transfer& transfer) {
  const auto* patient =
      static_cast<Character*>(floor_.childByTag(Patients::kFirstTag + transfer.patient));
  if (!patient || !patient->isCharReady || patient->isWalking()) return false;
  if (transfer.at > 2.5 * kTurnSeconds) return false;
  if (floor_.patients().selected() != patient) return tap(*patient);
  const Station& station = *floor_.stations().all()[transfer.seat];
  return station.isFree() && station.takesTaps() && tap(station);
}

// What the booster finishes counts for no goal, so it is kept from anybody who still owes the
// goal a treatment.
bool Player::useBooster() {
  const FloorPlan& plan = floor_.plan();
  const auto owesTheGoal = [&](const Character* patient) {
    return LevelGoalSelected == kGoalRepeatActivity &&
           std::ranges::any_of(patient->activityList(), [&](int step) {
             return plan.countsAs(step) == plan.data.getActivityTargetName();
           });
  };
  const auto needsCare = [](const Character* patient) { return !patient->activityList().empty(); };
  const std::vector<Character*> patients = floor_.patients().all();
  if (!floor_.booster().isAvailable() || std::ranges::any_of(patients, owesTheGoal)) return false;
  // Where nobody may be lost, it is kept for a patient whom the doctor cannot reach in time.
  if (observer_.facts().costOfLoss > 0) {
    const auto isFoundLost = [&](const Character* patient) {
      return needsCare(patient) && !floor_.patients().isLeaving(*patient) &&
             observer_.secondsLeft(*patient) < kBoosterRescueSeconds &&
             std::ranges::count(foreseenLosses_, patient->tag() - Patients::kFirstTag) > 0;
    };
    return std::ranges::any_of(patients, isFoundLost) && tap(floor_.booster().button());
  }
  return std::ranges::count_if(patients, needsCare) >= kBoosterCrowd &&
         tap(floor_.booster().button());
}

// Where losing anybody loses the level, whoever is about to walk out is attended to out of turn.
// Nobody walks out of a station to which the doctor has been called, and the counter is left by
// paying.
bool Player::rescue(const Ward& ward) {
  if (observer_.facts().costOfLoss == 0) return false;
  const auto inDanger = [&](const Character& patient, double within) {
    return !patient.isWalking() && observer_.secondsLeft(patient) < within;
  };
  for (const Station* station : floor_.stations().all()) {
    const Character* patient = station->customer();
    const Treatment* due = floor_.treatments().dueAt(*station);
    if (!patient || !due || station->isDoctorCalled() || !station->takesTaps()) continue;
    const int tool = observer_.facts().steps[due->activity].tool;
    const auto& items = floor_.storage().items();
    const bool hasTool =
        tool == kNoTool || std::ranges::count(items, tool, &ToolStorage::Item::tool) > 0;
    if (hasTool && inDanger(*patient, kRescueSeconds) && tap(*station)) return true;
  }
  const Cashier& cashier = floor_.cashier();
  if (cashier.isInUse()) return false;
  const double payingIn = ward.doctorFreeAt + kPressSeconds +
                          observer_.facts().walks.seconds(ward.doctor, floor_.plan().doctorHome);
  for (const Character* patient : floor_.patients().all()) {
    if (cashier.isWaiting(*patient) && inDanger(*patient, payingIn + kRescueSeconds) &&
        tap(cashier.computer())) {
      planner_.notePaymentsTaken();
      return true;
    }
  }
  return false;
}

// For when the storage is full of tools for patients who have left.
bool Player::makeRoomInStorage() {
  const ToolStorage& storage = floor_.storage();
  return storage.isStorageFull() && floor_.doctorQueue().isDoctorFree() &&
         LevelGoalSelected != kGoalKeepTools && tap(storage.slotBack(0));
}

bool Player::tap(const Node& target) {
  if (target.isBusy()) return false;
  // A tap on whoever covers the target makes it glow, and the next one goes through.
  const Vec2 point = tapPointFor(floor_, target).value_or(boxOf(target).centre());
  const Target hit = targetAt(floor_, point);
  if (hit.node != &target && hit.kind != Target::kPatient) return false;
  driver_.tap(point);
  return true;
}

}  // namespace wardrun
