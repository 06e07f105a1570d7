/*
 * Keeps a station's state from the moment a patient is sent to it until it is emptied. Opacity is
 * part of that state: summon() and callDoctor() mark the station, which makes takesTaps() refuse
 * it, and receive() and receiveDoctor() make it opaque again.
 */
#include "hospital/floor/Station.h"

#include "character/Character.h"
#include "frame/Screen.h"
#include "hospital/floor/Signs.h"

namespace wardrun {

Station::Station(std::string_view picture, const StationGroup& group, int index, int level)
    : Sprite(picture), group_(group), details_{group.kind, index} {
  setAnchor(kFoot);
  setPosition(spot().position);
  setZ(spot().z);
  setFlippedX(spot().mirrored);
  setVisible(level > 0);
  setStill(true);
}

// Must run before the doctor is called or the chair emptied, as both use the tick made here.
void Station::furnish(Node& floor) {
  const int tickZ = group_.tickZ == StationGroup::kOwnZ ? z() : group_.tickZ;
  rightMark_ = addRightMark(floor, tickZ);
  if (group_.furnish) group_.furnish(floor, *this);
}

Sprite* Station::addRightMark(Node& floor, int z) {
  return floor.add(rightMark().at(position() + Vec2{0, 50}).z(z));
}

bool Station::takesTaps() const {
  return isVisible() && opacity() == kOpaque && !isBusy();
}

// Looks the patient up by tag among the station's siblings, so the result is null once no such
// child is there.
Character* Station::customer() const {
  return isTaken() ? dynamic_cast<Character*>(parent()->childByTag(details_.customerTag)) : nullptr;
}

void Station::summon(Character& patient, Vec2 offset) {
  // The tag is set before the walk starts, so the station is already held while the patient is on
  // the way.
  details_.customerTag = patient.tag();
  setOpacity(kMarked);
  patient.moveToward(spot().walk, spot().seat + offset, kind(), index());
}

void Station::receive(Character& patient) {
  setOpacity(kOpaque);
  if (kind() == kWaitingChair) return;
  patient.checkQuickAction();
  setCustomerActivity(patient.getNextProcess());
}

void Station::callDoctor() {
  showRightMark(*rightMark_);
  setOpacity(kMarked);
}

void Station::receiveDoctor() {
  rightMark_->setVisible(false);
  setOpacity(kOpaque);
}

void Station::emptyChair() {
  // Keeps only kind and index; the customer's tag and the other details return to their defaults
  // together.
  details_ = {kind(), index()};
  rightMark_->setVisible(false);
  setOpacity(kOpaque);
}

Machine::Machine(const MachinePlan& plan)
    : Sprite(plan.picture.picture), plan_(plan), details_{plan.kind, 0} {
  const Decor& picture = plan.picture;
  setPosition(picture.position);
  setAnchor(picture.anchor);
  setScale(picture.scale);
  setZ(picture.z);
  setStill(true);
}

void Machine::furnish(Node& floor) {
  rightMark_ = floor.add(wardrun::rightMark().at(position() + plan_.tickOffset).z(z()));
}

}  // namespace wardrun
