/*
 * Samples the floor into notes and turns the latest ones into a Ward whose times count from now.
 * The constructor gathers the level's facts; after that watch() has to run before each look(),
 * because describe() fetches a patient's notes with at(), which throws for a tag never seen.
 * look() copies stations, patients and stock, appends patients still to come, and has a Forecast
 * play what is already under way. The ward it returns is therefore the forecast's, not the one it
 * first filled in.
 */
#include "tools/play/autoplay/Observer.h"

#include <algorithm>
#include <cmath>

#include "character/Character.h"
#include "character/PatientRules.h"
#include "engine/Director.h"
#include "hospital/LevelSetup.h"
#include "hospital/floor/Floor.h"
#include "tools/play/autoplay/Forecast.h"

namespace wardrun {
namespace {

constexpr int kPatientsAhead = 9;
constexpr double kCostOfLostLevel = 500;

// About how long the solver takes.
double secondsToSolve(MiniGameId game) {
  switch (game) {
    case MiniGameId::kBloodCheck:
    case MiniGameId::kHeadInjury: return 2.5;
    case MiniGameId::kEarCheck:
    case MiniGameId::kNoseSurgery:
    case MiniGameId::kLegSurgery: return 4.3;
    case MiniGameId::kHeartBeat:
    case MiniGameId::kHandSurgery: return 3.7;
    default: return 3.2;
  }
}

// Found by trial. Surgery earns five coins a treatment whatever it is, and pays only those above
// half their patience in full, so that caution costs more there than it saves.
double safeSlackIn(int hospital) {
  return hospital == kSurgery ? 2 : 7;
}

// Fills the step table in layers. Numbers below kFirstActivity lead to the station kind of the
// same number and keep zero seconds, which marks them as mere walks; treatments and then the
// rooms' step write their own entries over the defaults.
WardFacts learnFacts(Floor& floor) {
  const FloorPlan& plan = floor.plan();
  WardFacts facts{.plan = plan,
                  .walks = WalkTimes(floor.graph()),
                  .entryInterval = floor.patients().entryInterval(),
                  .pickUpSeconds = getToolPickSpeedOfDoctor(),
                  .storageSlots = floor.storage().capacity(),
                  .safeSlack = safeSlackIn(plan.data.table().id),
                  .costOfLoss = LevelGoalSelected == kGoalLoseNoPatient ? kCostOfLostLevel : 0};
  for (int kind = 0; kind < kFirstActivity; ++kind) facts.steps[kind].stationKind = kind;
  for (const Treatment& treatment : plan.treatments) {
    const bool isGame = treatment.work == Work::kMiniGame;
    facts.steps[treatment.activity] = {
        .stationKind = treatment.stationKind,
        .tool = getPowerUpGoingToUse() == kNoToolsNeeded ? kNoTool : treatment.tool,
        .price =
            plan.countsAs(treatment.activity) ? plan.data.getActivityCoin(treatment.activity) : 0,
        .seconds =
            isGame ? secondsToSolve(treatment.game) : floor.treatments().secondsFor(treatment),
        .isMiniGame = isGame};
  }
  const RoomPlan& rooms = plan.rooms;
  facts.steps[rooms.step] = {.stationKind = rooms.kind,
                             .price = plan.data.getActivityCoin(rooms.activity),
                             .seconds = rooms.enterDelay + rooms.dialDelay + rooms.leaveDelay +
                                        floor.activitySeconds(rooms.kind)};
  return facts;
}

// The station's customer must be among the cases, since the result of the search is dereferenced
// at once.
Case& caseAt(Ward& ward, const Station& station) {
  const int number = station.details().customerTag - Patients::kFirstTag;
  return *std::ranges::find(ward.cases, number, &Case::number);
}

}  // namespace

double gameSeconds() {
  return static_cast<double>(director().tickCount()) * kTickSeconds;
}

Observer::Observer(Floor& floor) : floor_(floor), facts_(learnFacts(floor)) {}

void Observer::watch() {
  const double now = gameSeconds();
  // Stops moving once she is busy, so the distance from now tells how long her present job has
  // run.
  if (floor_.doctor().isCharReady) doctorBusySince_ = now;
  for (const Character* patient : floor_.patients().all()) {
    const float patience = patient->getCharacterPercentage();
    if (!notes_.contains(patient->tag())) {
      if (notes_.empty()) firstEntryAt_ = now;
      lastEntryAt_ = now;
      const float seconds =
          getCharacterPatience(PatientActivity[patient->tag() - Patients::kFirstTag]);
      // Until a fall has been measured, the rate is assumed to be full patience spread evenly over
      // the patient's seconds.
      notes_[patient->tag()] = {seconds, patience, now, kFullPatience / seconds, now};
    }
    Notes& notes = notes_[patient->tag()];
    // A fall from full patience is not measured, as it may have begun partway between two samples.
    // The time check prevents a division by zero when two samples share a tick. Falling from 80 to
    // 79.5 in 0.25 seconds gives 2 percent per second; a rise leaves the rate alone.
    if (patience < notes.patience && notes.patience < kFullPatience && now > notes.seenAt) {
      notes.percentPerSecond = (notes.patience - patience) / (now - notes.seenAt);
    }
    if (notes.wasWalking && !patient->isWalking() && patient->getCharacterAT() != kWaitingChair) {
      notes.attendedAt = now;
    }
    notes.patience = patience;
    notes.seenAt = now;
    notes.wasWalking = patient->isWalking();
  }
}

double Observer::secondsLeft(const Character& patient) const {
  const auto notes = notes_.find(patient.tag());
  return notes == notes_.end() ? kNever : notes->second.patience / notes->second.percentPerSecond;
}

Ward Observer::look() {
  const double now = gameSeconds();
  Ward ward;
  for (const Station* station : floor_.stations().all()) {
    ward.seats.push_back({station->kind(), &station->spot(), station->isFree() ? 0 : kNever});
  }
  for (const Character* patient : floor_.patients().all()) {
    if (!floor_.patients().isLeaving(*patient)) ward.cases.push_back(describe(*patient));
  }
  for (const ToolStorage::Item& item : floor_.storage().items()) {
    ward.stock.push_back(item.tool);
    if (item.state != ToolStorage::kFetched) continue;
    ward.flyingTool = item.tool;
    ward.landsAt =
        facts_.plan.tools.flightSeconds + (floor_.doctor().isCharReady ? 0 : facts_.pickUpSeconds);
  }

  // Has to be read before the patients to come are appended, so that it is the index of the first
  // of them.
  ward.nextArrival = ward.cases.size();
  const int first = floor_.patients().generatedCount();
  const int end = floor_.referee().isTimeOver()
                      ? first
                      : std::min(first + kPatientsAhead, LevelTotalPatientCount);
  for (int number = first; number < end; ++number) {
    ward.cases.push_back(
        {number, PatientActivity[number], getCharacterPatience(PatientActivity[number])});
  }
  // Counts the arrival ticks up to the last entry, with 0.1 to absorb rounding. With an interval
  // of 10, a first entry at 0 and the last at 19.99, this gives 3; at time 24 the phase is -24 and
  // the next entry is due in 6 seconds. Before anybody has entered, the infinite lastEntryAt_
  // makes the sum minus infinity, which the maximum turns into 0.
  const double intervals =
      std::floor((lastEntryAt_ + 0.1 - firstEntryAt_) / facts_.entryInterval) + 1;
  ward.entryPhase = firstEntryAt_ - now;
  ward.nextEntryAt = std::max(ward.entryPhase + intervals * facts_.entryInterval, 0.0);

  Forecast forecast(facts_);
  forecast.start(ward);
  for (Case& patient : forecast.ward().cases) {
    const bool hasRoom =
        patient.seat != kNowhere && ward.seats[patient.seat].kind == facts_.plan.rooms.kind;
    if (!hasRoom || patient.steps.front() != facts_.plan.rooms.step) continue;
    // A patient still walking starts the visit on arrival; one already inside started it at
    // attendedAt, which is negative, such as -3 after three seconds there.
    forecast.visitRoom(patient, patient.idleAt > 0 ? patient.idleAt : patient.attendedAt);
  }
  playCommittedJobs(forecast);
  return forecast.ward();
}

Case Observer::describe(const Character& patient) {
  const Notes& notes = notes_.at(patient.tag());
  Case result{.number = patient.tag() - Patients::kFirstTag,
              .steps = patient.activityList(),
              .fullSeconds = notes.fullSeconds,
              .goneAt = notes.patience / notes.percentPerSecond,
              .percentPerSecond = notes.percentPerSecond,
              .idleAt = 0,
              .position = patient.position(),
              .attendedAt = notes.attendedAt - gameSeconds()};
  if (floor_.cashier().isWaiting(patient)) result.idleAt = result.attendedAt;
  const std::vector<Station*>& stations = floor_.stations().all();
  if (const Station* station = floor_.stations().heldBy(patient)) {
    // An index into the floor's list of stations, which matches ward.seats because look() fills
    // that in the same order.
    result.seat = static_cast<int>(std::ranges::find(stations, station) - stations.begin());
    result.position = station->spot().walk;
  }
  if (const std::optional<Destination> goal = patient.destination()) {
    result.idleAt = kTickSeconds + facts_.walks.seconds(patient.position(), goal->walkPoint);
    if (goal->stationKind != kWaitingChair) result.attendedAt = result.idleAt;
    // A walk to where the next step leads fulfils that step, so it is dropped from the view. The
    // rooms' step stays, because look() recognises a visit by it and plays it through visitRoom().
    const bool usesUpStep = goal->stationKind == patient.getNextProcess() &&
                            goal->stationKind != facts_.plan.rooms.kind;
    if (usesUpStep) result.steps = result.steps.subspan(1);
  }
  return result;
}

void Observer::playCommittedJobs(Forecast& forecast) {
  Ward& ward = forecast.ward();
  const Character& doctor = floor_.doctor();
  const int counter = facts_.plan.cashier.kind;
  ward.doctor = doctor.position();
  ward.doctorIsByTools =
      doctor.getCharacterAT() == kToolTable || doctor.getCharacterAT() == counter;

  const auto play = [&](int kind, int index) {
    if (kind == kToolTable) return forecast.fetch(index);
    if (kind == counter) return forecast.takePayments();
    const Station& station = *floor_.stations().find(kind, index);
    if (station.isDoctorCalled()) forecast.treat(caseAt(ward, station));
  };
  // The doctor's present job comes before the queue, and what she has already spent on it is
  // passed as a head start. A job she is still walking to gets none.
  const double busyFor = kTickSeconds + gameSeconds() - doctorBusySince_;
  if (const std::optional<Destination> goal = doctor.destination()) {
    play(goal->stationKind, goal->stationIndex);
  } else if (const Station* station = floor_.treatments().current()) {
    forecast.treat(caseAt(ward, *station), busyFor);
  } else if (!doctor.isCharReady && doctor.getCharacterAT() == counter) {
    forecast.takePayments(busyFor);
  }
  for (const DoctorActions& job : floor_.doctorQueue().jobs())
    play(job.stationKind, job.stationIndex);
}

}  // namespace wardrun
