/*
 * Turns a tap into a target and then carries the target out. targetAt changes nothing: it asks the
 * floor's parts in a fixed order and returns the first that can take the tap. actOnTap then starts
 * the matching errand. Moving a patient takes two taps, one to select it and one on the station
 * that suits its next step.
 */
#include "hospital/floor/Taps.h"

#include "character/Character.h"
#include "frame/CustomActions.h"
#include "frame/Sounds.h"
#include "hospital/floor/Floor.h"
#include "hospital/floor/Signs.h"

namespace wardrun {
namespace {

// Only somebody who is sitting or standing idle can be picked or sent anywhere.
bool isAtHand(const Character& character) {
  return character.isCharReady && !character.isWalking();
}

Station* stationAt(Floor& floor, Vec2 point) {
  // The plan's kinds form the outer loop, so their order beats the order in which stations were
  // built.
  for (const int kind : floor.plan().tapOrder) {
    for (Station* station : floor.stations().all()) {
      if (station->kind() == kind && station->takesTaps() && station->isHit(point)) return station;
    }
  }
  return nullptr;
}

void sendSelected(Floor& floor, Station& station) {
  const FloorPlan& plan = floor.plan();
  Character* patient = floor.patients().selected();
  // Without a selected patient who is idle and due at this station, the tap is refused. Doors
  // refuse silently; other stations show a wrong sign.
  if (!patient || !isAtHand(*patient) || patient->getNextProcess() != station.stepTaken()) {
    const bool isDoor = station.kind() == plan.rooms.kind && plan.rooms.style == RoomPlan::kDoor;
    if (!isDoor) addWrongSign(floor, station.position() + Vec2{0, 80});
    return;
  }
  Sound_ToolTap();
  TapEffect(&station);
  // The old station is freed before the new one is taken. heldBy goes by the patient's tag, so
  // after summon it could find the new station and empty that instead.
  if (Station* previous = floor.stations().heldBy(*patient)) previous->emptyChair();
  patient->disableGlow();
  station.summon(*patient, plan.seatOffset ? plan.seatOffset(station.kind(), station.index(),
                                                             patient->getWhichCharacter())
                                           : Vec2{});
}

void tapStation(Floor& floor, Station& station) {
  if (!station.isTaken()) return sendSelected(floor, station);
  // A taken station with no treatment due ignores the tap.
  if (!floor.treatments().dueAt(station)) return;
  Sound_ToolTap();
  TapEffect(&station);
  floor.patients().select(nullptr);
  floor.treatments().callDoctor(station);
}

}  // namespace

Target targetAt(Floor& floor, Vec2 point) {
  if (floor.pauseButton().isHit(point)) return {Target::kPause, &floor.pauseButton()};
  if (Node& button = floor.booster().button();
      floor.booster().isAvailable() && button.isHit(point)) {
    return {Target::kBooster, &button};
  }
  for (Character* patient : floor.patients().all()) {
    // A glowing patient is passed over, so the tap can reach the station beneath.
    if (isAtHand(*patient) && !patient->isGlowing() && patient->isTapped(point)) {
      return {Target::kPatient, patient};
    }
  }
  if (Station* station = stationAt(floor, point)) return {Target::kStation, station};
  for (int index = 0; index < floor.tools().count(); ++index) {
    Node& tool = floor.tools().tool(index);
    if (tool.isVisible() && hitsIdle(&tool, point)) return {Target::kTool, &tool, index};
  }
  const ToolStorage& storage = floor.storage();
  for (int slot = 0; slot < std::ssize(storage.items()); ++slot) {
    // Tools that are reserved or still in flight can't be thrown away.
    if (storage.items()[slot].state == ToolStorage::kStored &&
        storage.slotBack(slot).isHit(point)) {
      return {Target::kSlot, &storage.slotBack(slot), slot};
    }
  }
  if (Node& computer = floor.cashier().computer();
      !floor.cashier().isInUse() && computer.isHit(point)) {
    return {Target::kComputer, &computer};
  }
  // The doctor comes last, so standing in front of a tool or station doesn't block it.
  Character& doctor = floor.doctor();
  if (isAtHand(doctor) && doctor.isTapped(point)) return {Target::kDoctor, &doctor};
  return {};
}

void actOnTap(Floor& floor, const Target& target) {
  switch (target.kind) {
    case Target::kNothing: break;
    case Target::kPause:
      pressButton(target.node);
      floor.PauseAllActivity();
      break;
    case Target::kBooster:
      pressButton(target.node);
      floor.booster().autoCompleteCustomer();
      break;
    case Target::kPatient:
    case Target::kDoctor:
      Sound_ChairTap();
      // The casts here and for stations rely on targetAt pairing kind with node; a Target built by
      // hand must do the same.
      floor.patients().select(static_cast<Character*>(target.node));
      floor.lesson().advance();
      break;
    case Target::kStation: tapStation(floor, static_cast<Station&>(*target.node)); break;
    case Target::kTool: floor.tools().order(target.index); break;
    case Target::kSlot: floor.storage().discard(target.index); break;
    case Target::kComputer: floor.cashier().callDoctor(); break;
  }
}

}  // namespace wardrun
