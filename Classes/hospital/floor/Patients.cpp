#include "hospital/floor/Patients.h"

#include "character/Character.h"
#include "hospital/CommonPlayAreaTopPanel.h"
#include "hospital/LevelSetup.h"
#include "hospital/floor/Floor.h"

namespace wardrun {
namespace {

constexpr char kEntryTimer[] = "getCharacterReady";
constexpr char kArrivalTimer[] = "callGenerateCharacter";
constexpr int kAnyPatient = 1;

}  // namespace

std::vector<Character*> Patients::all() const {
  std::vector<Character*> present;
  for (const Weak<Character>& patient : patients_) {
    if (patient) present.push_back(patient.get());
  }
  return present;
}

double Patients::entryInterval() const {
  return floor_.plan().entryInterval.value_or(floor_.plan().data.getCustomerEntryInterval());
}

void Patients::startArrivals() {
  floor_.schedule(kEntryTimer, entryInterval(), [this] { characterReady_ = true; });
  floor_.schedule(kArrivalTimer, 0.1, [this] { GenerateCharacter(); });
}

void Patients::endArrivals() {
  floor_.unschedule(kEntryTimer);
  floor_.unschedule(kArrivalTimer);
}

void Patients::GenerateCharacter() {
  // The patient of a lesson has the floor to itself.
  if (!characterReady_ || stopGeneration_ || floor_.lesson().hasBegun()) return;
  Station* chair = floor_.stations().firstFree(kWaitingChair);
  if (!chair || generatedCount() >= floor_.topPanel().customerTarget()) return;
  if (generatedCount() >= std::ssize(PatientActivity)) return;
  const std::vector<int>& steps = PatientActivity[generatedCount()];
  if (steps.empty()) return;

  const FloorPlan& plan = floor_.plan();
  characterReady_ = false;
  Character* patient =
      floor_.addCharacter(kAnyPatient, steps, kFirstTag + generatedCount(), plan.entrance);
  patients_.emplace_back(patient);
  patient->showCharacterAngle(plan.entranceAngle);
  patient->setCharacterAT(plan.walkingInKind);
  if (isHintAvailable) floor_.lesson().begin(*patient);
  chair->summon(*patient);
}

void Patients::select(Character* character) {
  disableCharacterGlow();
  selected_ = character;
  if (character) character->enableGlow();
}

// Only the selected character can be glowing.
void Patients::disableCharacterGlow() {
  if (selected_) selected_->disableGlow();
}

void Patients::checkPatience() {
  for (Character* patient : all()) {
    if (patient->getCharacterPercentage() <= 0 && canGiveUp(*patient)) {
      removeUnsatisfiedCustomer(*patient);
    }
  }
}

// Nobody walks out of a treatment, a room's visit, or on a doctor who has been called. Out of a
// room a patient may walk, once its visit is over: a door room is free by then, so the patient who
// stands at its door holds nothing.
bool Patients::canGiveUp(const Character& patient) const {
  if (patient.isWalking()) return false;
  if (floor_.cashier().isWaiting(patient)) return true;
  const Station* station = floor_.stations().heldBy(patient);
  if (!station) return patient.getCharacterAT() == floor_.plan().rooms.kind;
  return !station->isChairBusy() && !station->isDoctorCalled();
}

void Patients::removeUnsatisfiedCustomer(Character& patient) {
  patient.setOpacity(kMarked);
  if (floor_.plan().dropsGlowEagerly) patient.disableGlow();
  sendToExit(patient);
  floor_.referee().notePatientLost();
}

void Patients::sendToExit(Character& patient) {
  const FloorPlan& plan = floor_.plan();
  if (Station* station = floor_.stations().heldBy(patient)) station->emptyChair();
  floor_.cashier().freeSpotOf(patient);
  patient.hideHeadCoins();
  patient.isCharReady = true;
  patient.setCharacterAT(plan.exitKind);
  patient.moveToward(plan.exit, plan.exit, plan.exitKind, 0);
}

bool Patients::isLeaving(const Character& patient) const {
  return patient.getCharacterAT() == floor_.plan().exitKind;
}

}  // namespace wardrun
