/*
 * Plays an agenda through on a copy of the ward, without the game, and scores how it would turn
 * out. start() must precede each follow(), which uses up the copy: it takes the first agenda entry
 * that can be done, moves the clocks of doctor, patients and seats past it, and repeats. Coins
 * raise the score; time spent, thin patience, lost patients and entries left undone lower it.
 * Times are seconds from the start of the forecast. The first errand and the first transfer are
 * kept along the way.
 */
#include "tools/play/autoplay/Forecast.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "character/PatientRules.h"

namespace wardrun {
namespace {

// The doctor looks at her queue five times a second, and the player taps four times.
constexpr double kHandOver = 0.1;
constexpr double kTap = 0.25;
// A tool that is this close is worth taking now for one of the next few treatments.
constexpr double kShortDetour = 0.7;
constexpr std::size_t kToolsAhead = 5;

constexpr float kRaise = 10;
constexpr double kQuickSeconds = 9;
constexpr double kSecondsPerPayment = 0.5;

// The costs, in coins. A patient should have `safeSlack` seconds to spare,
constexpr double kDrift = 0.1;            // and that much more for each second ahead
constexpr double kCostOfTightness = 0.5;  // a second squared
constexpr double kCostOfTime = 0.3;       // a second
constexpr double kCostOfDeadlock = 1000;
constexpr float kPatienceMargin = 1.5;
// Less patience than this, where a patient could walk out, counts as losing them.
constexpr double kLastSeconds = 1;

// Patience falls in a straight line to 0 at goneAt: with 30 seconds left at 2 percent a second, 60
// percent remain.
float patienceAt(const Case& patient, double time) {
  return std::clamp<float>((patient.goneAt - time) * patient.percentPerSecond, 0, kFullPatience);
}

}  // namespace

void Forecast::start(const Ward& ward) {
  ward_ = ward;
  score_ = 0;
  lastTransferAt_ = 0;
  firstErrand_.reset();
  firstTransfer_.reset();
  lost_.clear();
}

double Forecast::follow(const Agenda& agenda) {
  for (int seat = 0; seat < std::ssize(ward_.seats); ++seat) {
    if (ward_.seats[seat].kind == kWaitingChair && ward_.seats[seat].freeAt != kNever) letIn(seat);
  }
  // An entry that can't be done yet is passed over, not dropped, and the search starts from the
  // front again after each step, as a seat or a slot may have come free.
  for (left_ = agenda; !left_.empty();) {
    const auto next = std::ranges::find_if(
        left_, [&](int entry) { return entry == kTakePayments || isPossible(caseOf(entry)); });
    if (next == left_.end()) break;
    const int entry = *next;
    left_.erase(next);
    if (entry == kTakePayments) {
      score_ -= 0.01;  // so that idle entries are dropped
      takePayments();
    } else {
      serve(caseOf(entry));
    }
  }
  // Each round waits at least until the first of those who owe is at the cashier, so someone pays
  // each time and the loop ends.
  const auto owes = [](const Case& patient) { return patient.steps.empty() && !patient.hasPaid; };
  while (std::ranges::any_of(ward_.cases, owes)) takePayments();
  return score_ - kCostOfTime * ward_.doctorFreeAt - kCostOfDeadlock * std::ssize(left_);
}

Case& Forecast::caseOf(int number) {
  return *std::ranges::find(ward_.cases, number, &Case::number);
}

bool Forecast::isPossible(Case& patient) {
  if (patient.idleAt == kNever || seatFor(patient) == kNowhere) return false;
  return inStock(nextTool(patient)) || std::ssize(ward_.stock) < facts_.storageSlots;
}

// Its own, if its next activity is due there; else the free one that the doctor gets to soonest.
int Forecast::seatFor(const Case& patient) {
  const int step = patient.steps.front();
  if (step >= kFirstActivity && step != facts_.plan.rooms.step) return patient.seat;
  int best = kNowhere;
  double soonest = kNever;
  for (int index = 0; index < std::ssize(ward_.seats); ++index) {
    const Seat& seat = ward_.seats[index];
    if (seat.kind != facts_.steps[step].stationKind || seat.freeAt == kNever) continue;
    const double patientThere =
        seat.freeAt + facts_.walks.seconds(patient.position, seat.spot->walk);
    const double doctorThere =
        ward_.doctorFreeAt + facts_.walks.seconds(ward_.doctor, seat.spot->walk);
    // The later of the two arrivals decides, with a second added to the patient's: 4 for the
    // patient and 2 for the doctor give 5, while 3 and 6 give 6, so the first seat wins.
    if (const double both = std::max(patientThere + 1, doctorThere); both < soonest) {
      soonest = both;
      best = index;
    }
  }
  return best;
}

// Steps of 0 seconds are passed over and don't count as skipped. With steps of 0, 4 and 6 seconds,
// a skipped of 0 gives the second step's tool and 1 gives the third's.
int Forecast::nextTool(const Case& patient, int skipped) const {
  for (const int step : patient.steps) {
    if (facts_.steps[step].seconds > 0 && skipped-- == 0) return facts_.steps[step].tool;
  }
  return kNoTool;
}

bool Forecast::inStock(int tool) const {
  return tool == kNoTool || std::ranges::find(ward_.stock, tool) != ward_.stock.end();
}

void Forecast::serve(Case& patient) {
  if (patient.steps.front() == facts_.plan.rooms.step) {
    transfer(patient, 0);
    visitRoom(patient, patient.idleAt);
    return;
  }
  // Put back for the moment so that stockUp() gives this treatment the first claim on a tool and
  // counts later entries of the same patient past it.
  left_.insert(left_.begin(), patient.number);
  stockUp(nextTool(patient));
  left_.erase(left_.begin());
  if (patient.steps.front() < kFirstActivity) {
    transfer(patient, ward_.doctorFreeAt);
    patient.steps = patient.steps.subspan(1);
  }
  const int tool = nextTool(patient);
  const double walk = facts_.walks.seconds(ward_.doctor, ward_.seats[patient.seat].spot->doctor);
  // With the tool still in flight, the doctor sets out so as not to arrive before it lands:
  // landing at 12 and a walk of 3 give 9.1.
  const double setOutAt =
      tool != kNoTool && tool == ward_.flyingTool ? ward_.landsAt - walk + kHandOver : 0;
  note({Errand::kTreat, patient.seat, patient.number, setOutAt});
  // Taps can't reach a patient during a mini-game: with one from 10 to 20, a patient idle at 15 is
  // called at 20.25 at the earliest.
  const bool tapIsBlocked = patient.idleAt > ward_.gameFrom && patient.idleAt < ward_.gameUntil;
  const double calledAt = std::max((tapIsBlocked ? ward_.gameUntil : patient.idleAt) + kTap,
                                   ward_.doctorFreeAt - kLongestBacklog);
  // Until the doctor is called, a patient may walk out.
  if (patient.goneAt - calledAt < kLastSeconds) lose(patient);
  ward_.doctorFreeAt = std::max({ward_.doctorFreeAt, calledAt, setOutAt});
  treat(patient);
}

// Fetches the tool that is needed now, and those for the next treatments that lie on the way.
void Forecast::stockUp(int needed) {
  for (;;) {
    // Counted anew on each pass, as the last one added a tool. Tool numbers must lie from 0 to 15
    // to fit.
    std::array<int, 16> spare{};
    for (const int tool : ward_.stock) ++spare[tool];
    // One slot stays free, in case the agenda changes.
    int room = facts_.storageSlots - static_cast<int>(ward_.stock.size()) - 1;
    int choice = inStock(needed) ? kNoTool : needed;
    double nearest = kShortDetour;
    const auto end = left_.begin() + std::min(left_.size(), kToolsAhead);
    for (auto entry = left_.begin(); ward_.doctorIsByTools && room > 0 && entry != end; ++entry) {
      if (*entry == kTakePayments) continue;
      const int tool = nextTool(caseOf(*entry), std::count(left_.begin(), entry, *entry));
      // An entry whose tool is in stock uses up one of the spares. A missing tool claims a slot
      // even when it is too far to fetch now, so that later entries can't crowd it out.
      if (tool == kNoTool || spare[tool]-- > 0) continue;
      --room;
      const double detour =
          facts_.walks.seconds(ward_.doctor, facts_.plan.tools.places[tool].doctor);
      if (detour < nearest) {
        nearest = detour;
        choice = tool;
      }
    }
    if (choice == kNoTool) return;
    note({Errand::kFetch, choice});
    ward_.stock.push_back(choice);
    fetch(choice);
  }
}

void Forecast::fetch(int tool) {
  walkDoctorTo(facts_.plan.tools.places[tool].doctor);
  ward_.doctorFreeAt += facts_.pickUpSeconds;
  ward_.flyingTool = tool;
  ward_.landsAt = ward_.doctorFreeAt + facts_.plan.tools.flightSeconds;
  ward_.doctorIsByTools = true;
}

// A waiting chair is given up as late as can be: the next patient's patience runs from then on.
void Forecast::transfer(Case& patient, double neededAt) {
  const int target = seatFor(patient);
  Seat& seat = ward_.seats[target];
  const double walk = facts_.walks.seconds(patient.position, seat.spot->walk);
  const double earliest = std::max({patient.idleAt, seat.freeAt, lastTransferAt_}) + kTap;
  const bool isWaiting =
      patient.seat != kNowhere && ward_.seats[patient.seat].kind == kWaitingChair;
  // Needed at 20 after a walk of 3, a patient leaves the waiting chair at 16.5, or at the earliest
  // possible time if that is later.
  double at = isWaiting ? std::max(earliest, neededAt - walk - 2 * kTap) : earliest;
  // A transfer that would fall into a mini-game is moved out of it. For a game from 10 to 20, one
  // possible from 8 is made at 9.5; one possible from 12 waits until 20.25.
  if (const double lastChance = ward_.gameFrom - 2 * kTap;
      at > lastChance && at < ward_.gameUntil) {
    at = earliest < ward_.gameFrom ? std::max(earliest, lastChance) : ward_.gameUntil + kTap;
  }
  if (!firstTransfer_) firstTransfer_ = {patient.number, target, at};
  lastTransferAt_ = at;

  weighSlack(patient, at);
  // The old seat goes before the new one is taken, since leaveSeat() frees whichever seat the
  // patient holds.
  leaveSeat(patient, at);
  seat.freeAt = kNever;
  patient.seat = target;
  patient.position = seat.spot->walk;
  patient.idleAt = at + walk;
  const int activity = patient.steps[patient.steps.front() == facts_.plan.rooms.step ? 0 : 1];
  const int quickBonus = facts_.steps[activity].price / 5;
  if (patient.idleAt - patient.attendedAt < kQuickSeconds) score_ += quickBonus;
  patient.attendedAt = patient.idleAt;
}

void Forecast::leaveSeat(Case& patient, double at) {
  if (patient.seat == kNowhere) return;
  const int seat = std::exchange(patient.seat, kNowhere);
  ward_.seats[seat].freeAt = at;
  if (ward_.seats[seat].kind == kWaitingChair) letIn(seat);
}

void Forecast::letIn(int chair) {
  if (ward_.nextArrival == ward_.cases.size()) return;
  Seat& seat = ward_.seats[chair];
  const double at = std::max(seat.freeAt, ward_.nextEntryAt);
  // Finds the next beat of the entry clock more than 0.1 seconds after this arrival: with phase 0
  // and interval 2, an arrival at 3.95 gives floor(4.05 / 2) + 1 = 3 intervals, so 6 and not 4.
  const double intervals =
      std::floor((at + kHandOver - ward_.entryPhase) / facts_.entryInterval) + 1;
  ward_.nextEntryAt = ward_.entryPhase + intervals * facts_.entryInterval;
  seat.freeAt = kNever;

  Case& patient = ward_.cases[ward_.nextArrival++];
  patient.goneAt = at + patient.fullSeconds;
  patient.percentPerSecond = kFullPatience / patient.fullSeconds;
  patient.attendedAt = at;
  patient.idleAt = at + facts_.walks.seconds(facts_.plan.entrance, seat.spot->walk);
  patient.position = seat.spot->walk;
  patient.seat = chair;
}

void Forecast::treat(Case& patient, double headStart) {
  const StepFacts& step = facts_.steps[patient.steps.front()];
  // A headStart other than 0 means a treatment already under way: the doctor is there, the tool is
  // spent, and 6 seconds with a headStart of 2 leave 4.
  if (headStart == 0) {
    walkDoctorTo(ward_.seats[patient.seat].spot->doctor);
    const auto used = std::ranges::find(ward_.stock, step.tool);
    if (used != ward_.stock.end()) ward_.stock.erase(used);
  }
  const double from = ward_.doctorFreeAt;
  ward_.doctorFreeAt += std::max(step.seconds - headStart, 0.0);
  ward_.doctorIsByTools = false;
  if (step.isMiniGame) {
    ward_.gameFrom = from;
    ward_.gameUntil = ward_.doctorFreeAt;
  }
  finishStep(patient, ward_.doctorFreeAt);
}

void Forecast::visitRoom(Case& patient, double from) {
  const double until = std::max(from + facts_.steps[patient.steps.front()].seconds, 0.0);
  // Comes after the line above because it removes the step whose length was read there. After a
  // patient's last step it also empties the seat, and leaveSeat() then does nothing.
  finishStep(patient, until);
  if (facts_.plan.rooms.style == RoomPlan::kDoor) leaveSeat(patient, until);
}

void Forecast::finishStep(Case& patient, double at) {
  const float patience = patienceAt(patient, at);
  if (const int price = facts_.steps[patient.steps.front()].price; price > 0) {
    const float prudent = patience - kPatienceMargin;
    score_ += coinsEarned(price, prudent) + tipEarned(fullTip(price), prudent);
  }
  // Whoever is late already gains nothing, so that being later still counts against the agenda.
  if (patience > 0) {
    const float seconds = secondsAfterRaise(patient.fullSeconds, patience);
    patient.goneAt = at + seconds;
    // Makes the new line start at the raised patience: 45 goes on as 55 and reaches 0 after the
    // new number of seconds.
    patient.percentPerSecond = (patience + kRaise) / seconds;
  }
  patient.steps = patient.steps.subspan(1);
  patient.idleAt = at;
  if (!patient.steps.empty()) return;
  leaveSeat(patient, at);
  patient.idleAt += facts_.walks.seconds(patient.position, facts_.plan.cashier.spots[0]);
}

void Forecast::takePayments(double headStart) {
  const auto owes = [](const Case& patient) { return patient.steps.empty() && !patient.hasPaid; };
  double firstThereAt = kNever;
  for (const Case& patient : ward_.cases) {
    if (owes(patient)) firstThereAt = std::min(firstThereAt, patient.idleAt);
  }
  if (firstThereAt == kNever) return;

  const double lead = facts_.walks.seconds(ward_.doctor, facts_.plan.doctorHome) + kPressSeconds;
  note({.kind = Errand::kPay, .notBefore = firstThereAt - lead});
  double pressedAt = kPressSeconds - headStart;
  if (headStart == 0) {
    walkDoctorTo(facts_.plan.doctorHome);
    pressedAt = std::max(ward_.doctorFreeAt + kPressSeconds, firstThereAt);
  }
  ward_.doctorFreeAt = std::max(pressedAt, 0.0);
  ward_.doctorIsByTools = true;
  for (Case& patient : ward_.cases) {
    // Whoever arrives after the press is left for another round. Each payment takes 0.5 seconds,
    // so the third in line is weighed a second later than the first.
    if (!owes(patient) || patient.idleAt > pressedAt) continue;
    weighSlack(patient, ward_.doctorFreeAt);
    patient.hasPaid = true;
    ward_.doctorFreeAt += kSecondsPerPayment;
  }
}

void Forecast::walkDoctorTo(Vec2 place) {
  ward_.doctorFreeAt += kHandOver + facts_.walks.seconds(ward_.doctor, place);
  ward_.doctor = place;
}

void Forecast::weighSlack(const Case& patient, double at) {
  const double slack = patient.goneAt - at;
  // With a safeSlack of 5, 4 seconds left at time 20 fall short by 5 + 2 - 4 = 3, which costs 0.5
  // * 9 = 4.5.
  const double shortfall = std::max(facts_.safeSlack + kDrift * at - slack, 0.0);
  score_ -= kCostOfTightness * shortfall * shortfall;
  if (slack < kLastSeconds) lose(patient);
}

void Forecast::lose(const Case& patient) {
  score_ -= facts_.costOfLoss;
  if (std::ranges::count(lost_, patient.number) == 0) lost_.push_back(patient.number);
}

void Forecast::note(const Errand& errand) {
  if (!firstErrand_) firstErrand_ = errand;
}

}  // namespace wardrun
